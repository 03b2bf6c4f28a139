#pragma once

#include "Holds.h"
#include "ProgramLesson.h"
#include "ProgramRun.h"
#include "QtTimer.h"
#include "RunControl.h"

#include <QObject>
#include <QString>

#include <memory>

class QTimer;

// Owns the run of any checked program, its timer and its pace, as SessionController does the
// built-in one's: every command runs to completion, then `changed` is emitted once.
class ProgramController final : public QObject, public RunControl {
    Q_OBJECT

public:
    static constexpr int kStepInterval = 1000;

    ProgramController(Random& random, std::shared_ptr<const pascal::Program> program,
                      QObject* parent = nullptr, long stepLimit = pascal::kDefaultStepLimit);

    const run::ProgramRun& run() const { return m_run; }
    const pascal::Program& program() const { return m_run.program(); }
    // The timer of automatic stepping, named Timer1 as the built-in window's.
    QTimer* timer() const { return m_timer; }

    int pace() const override { return m_timerPort.interval(); }
    void setPace(int milliseconds) override;
    // Read at the next Start.
    void setInput(const QString& input);

    Enabled enabled() const override;
    int position() const override { return static_cast<int>(m_run.position()); }
    void start() override;
    void next() override;
    void stop() override;
    void autoRun() override;
    void pauseAuto() override;
    void tick();
    void back() override;
    void goTo(int statement) override;
    void runAhead() override;
    QMetaObject::Connection whenChanged(QObject* receiver,
                                        std::function<void()> slot) const override;
    QMetaObject::Connection whenPaceChanged(QObject* receiver,
                                            std::function<void()> slot) const override;

    const lesson::Run& lesson() const override { return m_lesson; }
    bool isAuto() const override { return m_run.isAuto(); }
    bool stepped() const override { return m_run.lastMove() == run::ProgramRun::Move::Step; }
    void addHold(QObject* owner, std::function<bool()> hold) override;
    void applyHolds() override;

    // Tells screen readers something besides the steps.
    void announce(const QString& text) override;

Q_SIGNALS:
    void changed();
    void announced(const QString& text);
    void paceChanged(int milliseconds);

private:
    template <typename Operation> void command(Operation operation);

    QTimer* m_timer;
    QtTimer m_timerPort;
    run::ProgramRun m_run;
    run::ProgramLesson m_lesson{m_run};
    Holds m_holds;
};
