#include "a11y/Narrator.h"

#include "Demonstration.h"
#include "ErrorReport.h"
#include "Session.h"
#include "SessionController.h"
#include "a11y/FormAccessible.h"
#include "a11y/Narration.h"
#include "kit/RunActions.h"
#include "windows/ObjectNames.h"

#include <QStatusBar>
#include <QWidget>

Narrator::Narrator(SessionController& controller, QWidget* window) : Narrator(window) {
    connect(&controller, &SessionController::changed, this,
            [this, &controller] { guarded([&] { follow(controller.session()); }); });
    connect(&controller, &SessionController::announced, this, &Narrator::announce);
}

Narrator::Narrator(QWidget* window) : QObject(window), m_statusBar(new QStatusBar(window)) {
    m_statusBar->setObjectName(QStringLiteral("Announcer"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setGeometry(0, 0, 0, 0);
    m_statusBar->setFocusPolicy(Qt::NoFocus);
    m_statusBar->setAccessibleDescription(tr("what the last step did"));
    for (QWidget*& notification : m_notifications) {
        notification = new QWidget(m_statusBar);
        notification->setObjectName(QLatin1String(names::kAnnouncement));
        notification->setGeometry(0, 0, 0, 0);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();
    }
}

void Narrator::follow(const Session& session) {
    const Demonstration& demo = session.demonstration();
    if (demo.changes() == m_changes)
        return;
    m_changes = demo.changes();
    const QString announcement = RunActions::announcement(session);
    m_statusBar->showMessage(announcement);
    say(Narration::step(demo.display(), announcement));
}

void Narrator::announce(const QString& text) {
    m_statusBar->showMessage(text);
    say(text);
}

void Narrator::say(const QString& text) {
    // Orca speaks a notification when it becomes visible, so each text is a fresh showing.
    QWidget* notification = m_notifications[m_next];
    m_next = (m_next + 1) % kNotifications;
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
}
