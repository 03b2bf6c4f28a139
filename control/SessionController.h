#pragma once

#include "Choices.h"
#include "Holds.h"
#include "QtTimer.h"
#include "RunControl.h"
#include "Session.h"
#include "SessionLesson.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QTimer;

// Owns the run of the built-in program, its timer and its pace; windows and views drive it with
// its commands and follow it through its signals, so that any number of them can watch one run.
// Every command runs to completion, then `changed` is emitted once; a slot never needs to issue a
// command of its own to keep a rule (automatic stepping waiting for an answer is a hold).
class SessionController final : public QObject, public RunControl {
    Q_OBJECT

public:
    enum class What {
        // The run moved: a step, a move along the record, a reset, or the buttons' state.
        Run,
        // The array the next runs deal.
        Choice,
    };
    Q_ENUM(What)

    // A rule that can stop automatic stepping where it has just arrived; asked after every
    // command while stepping automatically.
    using Hold = std::function<bool(const Session&)>;

    static constexpr int kStepInterval = 1000;

    explicit SessionController(Random& random, QObject* parent = nullptr);

    const Session& session() const { return m_session; }
    const Demonstration& demonstration() const { return m_session.demonstration(); }
    // The timer of automatic stepping (named Timer1, as the window's was).
    QTimer* timer() const { return m_timer; }

    // The pace of automatic stepping; a change applies from the next automatic step.
    int pace() const override { return m_timerPort.interval(); }
    void setPace(int milliseconds) override;

    void formCreate();
    void start() override;
    void next() override;
    void stop() override;
    void autoRun() override;
    void pauseAuto() override;
    void tick();
    void back() override;
    void goTo(int statement) override;
    void runToNextExchange();

    Enabled enabled() const override;
    int position() const override { return m_session.position(); }
    void runAhead() override { runToNextExchange(); }
    QMetaObject::Connection whenChanged(QObject* receiver,
                                        std::function<void()> slot) const override;
    QMetaObject::Connection whenPaceChanged(QObject* receiver,
                                            std::function<void()> slot) const override;
    void chooseArray(std::optional<FiveValues> values);
    // Any operation on the session, as a command: errors reported, then `changed`.
    void perform(const std::function<void(Session&)>& operation);

    // The holds of `owner` go with it.
    void addHold(QObject* owner, Hold hold);
    void addHold(QObject* owner, std::function<bool()> hold) override;
    // Asks the holds about the state shown, as after a command: for a hold whose rule has just
    // changed (a box ticked), so that it applies at once.
    void applyHolds() override;

    const lesson::Run& lesson() const override { return m_lesson; }
    const SessionLesson& builtIn() const { return m_lesson; }
    bool isAuto() const override { return m_session.demonstration().isAuto(); }
    bool stepped() const override { return m_session.lastMove() == Session::Move::Step; }

    // Tells screen readers something besides the steps.
    void announce(const QString& text) override;

Q_SIGNALS:
    void changed(SessionController::What what);
    void announced(const QString& text);
    void paceChanged(int milliseconds);

private:
    template <typename Operation> void command(Operation operation, What what = What::Run);
    bool held();

    QTimer* m_timer;
    QtTimer m_timerPort;
    Session m_session;
    SessionLesson m_lesson{m_session};
    Holds m_holds;
};
