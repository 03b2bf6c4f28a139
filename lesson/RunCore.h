#pragma once

namespace lesson {

class Run;

// Which of a run's commands would act now: the run controls in their three states (idle, by
// hand, automatic) and the moves along the record.
struct Controls {
    bool start = false;
    bool next = false;
    bool stop = false;
    bool autoRun = false;
    bool pause = false;
    bool back = false;
    bool goTo = false;
    bool runAhead = false;

    friend bool operator==(const Controls&, const Controls&) = default;
};

// The commands of a run, the same for every program.
enum class RunCommand { Start, Next, Stop, Auto, Pause, Tick, Back, GoTo, RunAhead };

// What a run's controller drives, whichever program runs: the built-in demonstration's session
// and any program's run implement it, so that one controller (its timer, pace and holds) serves
// both.
class RunCore {
public:
    virtual ~RunCore() = default;

    // `statement` is Go to's, from 1; the other commands take none.
    virtual void perform(RunCommand command, long statement = 0) = 0;
    virtual Controls enabledCommands() const = 0;
    // The statement whose state is shown, from 1; 0 before the first run.
    virtual long statementShown() const = 0;
    virtual bool stepsByItself() const = 0;
    // Whether the state shown was reached by a step forward, not by a move along the record.
    virtual bool steppedForward() const = 0;
    // The run in the lesson's terms.
    virtual const Run& lessonRun() const = 0;
};

} // namespace lesson
