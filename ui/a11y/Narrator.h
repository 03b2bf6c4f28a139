#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class RunControl;
class RunView;
class SessionController;
class QStatusBar;
class QWidget;

// Tells screen readers what happened, with nothing shown: a status bar of no size keeps the last
// step's words, and a notification inside it is shown anew for each thing to say, which Orca
// speaks whatever has the focus. Each step or move is said once. The notifications take
// turns: Orca drops a showing of an object that it has queued again behind it, so with one
// notification a reader lagging a step behind automatic stepping would skip steps.
class Narrator : public QObject {
    Q_OBJECT

public:
    // Says each step or move `view` shows, in its words, whenever `control`'s run changes.
    Narrator(const RunView& view, const RunControl& control, QWidget* window);
    // The same for a window that shows no run itself: the controller's run in the built-in
    // program's words, and what the controller announces.
    Narrator(SessionController& controller, QWidget* window);
    // Says only what it is given.
    explicit Narrator(QWidget* window);
    ~Narrator() override;

    // Says each step or move `view` shows, whenever `control`'s run changes.
    void follow(const RunView& view, const RunControl& control);
    // Keeps the words in the status bar and says them.
    void announce(const QString& text);
    void say(const QString& text);

private:
    QStatusBar* m_statusBar;
    static constexpr int kNotifications = 8;
    std::array<QWidget*, kNotifications> m_notifications{};
    int m_next = 0;
    std::uint64_t m_moves = 0;
    // The words of a run no window shows.
    std::unique_ptr<RunView> m_ownView;
};
