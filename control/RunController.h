#pragma once

#include "Holds.h"
#include "QtTimer.h"
#include "RunControl.h"
#include "RunCore.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Owns what every run's controller has, whichever program runs: the run's core, the timer of
// automatic stepping (named Timer1, as the built-in window's was) and its pace, the holds and the
// signals. Windows and views drive it with its commands and follow it through its signals, so
// that any number of them can watch one run. Every command runs to completion, then `changed` is
// emitted once; a slot never needs to issue a command of its own to keep a rule (automatic
// stepping waiting for an answer is a hold). What differs by program is added by a subclass.
class RunController : public QObject, public RunControl {
    Q_OBJECT

public:
    enum class What {
        // The run moved: a step, a move along the record, a reset, or the buttons' state.
        Run,
        // What the next runs start from (the built-in program's array).
        Choice,
    };
    Q_ENUM(What)

    static constexpr int kStepInterval = 1000;

    QTimer* timer() const { return m_timer; }
    int pace() const override { return m_timerPort.interval(); }
    void setPace(int milliseconds) override;

    Enabled enabled() const override { return m_core->enabledCommands(); }
    int position() const override { return static_cast<int>(m_core->statementShown()); }
    void start() override;
    void next() override;
    void stop() override;
    void autoRun() override;
    void pauseAuto() override;
    void tick();
    void back() override;
    void goTo(int statement) override;
    void runAhead() override;

    const lesson::Run& lesson() const override { return m_core->lessonRun(); }
    bool isAuto() const override { return m_core->stepsByItself(); }
    bool stepped() const override { return m_core->steppedForward(); }
    void addHold(QObject* owner, std::function<bool()> hold) override;
    void applyHolds() override;
    void announce(const QString& text) override;
    QMetaObject::Connection whenChanged(QObject* receiver,
                                        std::function<void()> slot) const override;
    QMetaObject::Connection whenPaceChanged(QObject* receiver,
                                            std::function<void()> slot) const override;

Q_SIGNALS:
    void changed(RunController::What what);
    void announced(const QString& text);
    void paceChanged(int milliseconds);

protected:
    explicit RunController(QObject* parent);
    // The timer the core is to be made with.
    Timer& timerPort() { return m_timerPort; }
    // Once the subclass has made its core.
    void drive(lesson::RunCore& core) { m_core = &core; }
    // Runs `operation` as a command: errors reported, the holds asked, then `changed`.
    void command(const std::function<void()>& operation, What what = What::Run);

private:
    void perform(lesson::RunCommand command, long statement = 0);

    QTimer* m_timer;
    QtTimer m_timerPort;
    lesson::RunCore* m_core = nullptr;
    Holds m_holds;
};
