/*
 * Speaks the progress of a run through widgets of no size. A change of the run calls the lambda
 * set in follow(), which compares the view's count of moves with the last one said and sends new
 * words to the status bar and to say(). say() shows the next of a ring of notification widgets.
 * For a window without a run view, SessionWords makes the words from the controller.
 */
#include "a11y/Narrator.h"

#include "ErrorReport.h"
#include "Listing.h"
#include "Session.h"
#include "SessionController.h"
#include "a11y/Narration.h"
#include "kit/QtText.h"
#include "kit/RunView.h"
#include "kit/RunWords.h"
#include "windows/ObjectNames.h"

#include <QStatusBar>
#include <QWidget>

namespace {

// The built-in program's run in its own words, with no window.
class SessionWords final : public RunView {
public:
    // Only a reference is kept, so the controller must outlive this view.
    explicit SessionWords(const SessionController& controller) : m_controller(controller) {}

    std::uint64_t moves() const override { return m_controller.demonstration().changes(); }
    QString announcement() const override { return RunWords::announcement(m_controller.session()); }
    QString narration() const override {
        return Narration::step(m_controller.demonstration().display(), announcement());
    }
    QString stateText() const override {
        return Narration::state(m_controller.demonstration().display());
    }
    QString listingText() const override {
        QString text;
        for (int i = 1; i <= kListingLines; ++i)
            text += toQt(listing()[i].text) + QStringLiteral("\r\n");
        return text;
    }
    QList<Part> watchedParts() const override { return {}; }
    void paint() override {}

private:
    const SessionController& m_controller;
};

} // namespace

Narrator::Narrator(const RunView& view, const RunControl& control, QWidget* window)
    : Narrator(window) {
    follow(view, control);
}

Narrator::Narrator(SessionController& controller, QWidget* window) : Narrator(window) {
    // Kept in a member because follow() captures the view by reference and reads it at each later
    // change.
    m_ownView = std::make_unique<SessionWords>(controller);
    follow(*m_ownView, controller);
    connect(&controller, &SessionController::announced, this, &Narrator::announce);
}

Narrator::Narrator(QWidget* window) : QObject(window), m_statusBar(new QStatusBar(window)) {
    m_statusBar->setObjectName(QStringLiteral("Announcer"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setGeometry(0, 0, 0, 0);
    m_statusBar->setFocusPolicy(Qt::NoFocus);
    m_statusBar->setAccessibleDescription(tr("what the last step did"));
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (QWidget*& notification : m_notifications) {
        notification = new QWidget(m_statusBar);
        notification->setObjectName(QLatin1String(names::kAnnouncement));
        notification->setGeometry(0, 0, 0, 0);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();
    }
}

// Defined here, where RunView is a complete type, as deleting m_ownView needs; the header only
// declares the class.
Narrator::~Narrator() = default;

void Narrator::follow(const RunView& view, const RunControl& control) {
    control.whenChanged(this, [this, &view] {
        guarded([&] {
            // A change that leaves the count as it was says nothing. m_moves starts at 0, so a run
            // that has not moved yet is silent too.
            if (view.moves() == m_moves)
                return;
            m_moves = view.moves();
            m_statusBar->showMessage(view.announcement());
            say(view.narration());
        });
    });
}

void Narrator::announce(const QString& text) {
    m_statusBar->showMessage(text);
    say(text);
}

void Narrator::say(const QString& text) {
    // Orca speaks a notification when it becomes visible, so each text is a fresh showing.
    QWidget* notification = m_notifications[m_next];
    // The index runs 0 to 7 and then back to 0, so a widget is used again for the ninth text.
    m_next = (m_next + 1) % kNotifications;
    // The widget may still be visible from its last turn, and show() would then change nothing.
    // The name is set while it is hidden, so it is in place when the showing is noticed.
    notification->hide();
    notification->setAccessibleName(text);
    notification->show();
}
