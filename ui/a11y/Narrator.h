#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class Session;
class SessionController;
class QStatusBar;
class QWidget;

// Tells screen readers what happened, with nothing shown: a status bar of no size keeps the last
// step's words, and a notification inside it is shown anew for each thing to say, which Orca
// speaks whatever has the focus. Each change of the core is said once. The notifications take
// turns: Orca drops a showing of an object that it has queued again behind it, so with one
// notification a reader lagging a step behind automatic stepping would skip steps.
class Narrator : public QObject {
    Q_OBJECT

public:
    // Says each change of the controller's run, and what it announces, from `window`.
    Narrator(SessionController& controller, QWidget* window);
    // Says only what it is given, for a window that puts its run into words itself.
    explicit Narrator(QWidget* window);

    // Says what the last step or move did when the core's change counter has moved since the
    // last call.
    void follow(const Session& session);
    // Keeps the words in the status bar and says them.
    void announce(const QString& text);
    void say(const QString& text);

private:
    QStatusBar* m_statusBar;
    static constexpr int kNotifications = 8;
    std::array<QWidget*, kNotifications> m_notifications{};
    int m_next = 0;
    std::uint64_t m_changes = 0;
};
