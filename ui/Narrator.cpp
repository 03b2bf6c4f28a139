/*
 * Tells the user, and a screen reader, what each step did. follow acts only when the
 * demonstration's change count has moved, shows the announcement in a status bar of no size and
 * passes a fuller text to say.
 */
#include "Narrator.h"

#include "Demonstration.h"
#include "FormAccessible.h"
#include "Narration.h"

#include <QStatusBar>
#include <QWidget>

// The form owns the status bar, which owns the notification, so Qt deletes both with the form.
Narrator::Narrator(QWidget* form)
    : QObject(form), m_statusBar(new QStatusBar(form)), m_notification(new QWidget(m_statusBar)) {
    m_statusBar->setObjectName(QStringLiteral("Announcer"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setGeometry(0, 0, 0, 0);
    m_statusBar->setFocusPolicy(Qt::NoFocus);
    m_statusBar->setAccessibleDescription(tr("what the last step did"));
    m_notification->setObjectName(QLatin1String(kAnnouncementName));
    m_notification->setGeometry(0, 0, 0, 0);
    m_notification->setFocusPolicy(Qt::NoFocus);
    m_notification->hide();
}

void Narrator::follow(const Demonstration& demo) {
    if (demo.changes() == m_changes)
        return;
    // Noted before anything is shown, so one change is announced once however often follow is
    // called.
    m_changes = demo.changes();
    const std::string& words = demo.announcement();
    const QString announcement =
        QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    m_statusBar->showMessage(announcement);
    say(Narration::step(demo.display(), announcement));
}

void Narrator::say(const QString& text) {
    // Orca speaks a notification when it becomes visible, so each text is a fresh showing.
    m_notification->hide();
    m_notification->setAccessibleName(text);
    m_notification->show();
}
