#pragma once

#include "Machine.h"
#include "Ports.h"
#include "Program.h"
#include "Record.h"
#include "RunCore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace run {

class ProgramLesson;

// Which run controls act; the same three states as the built-in program's buttons.
using Controls = lesson::Controls;

constexpr Controls kIdle{true, false, false, true, false};
constexpr Controls kManual{false, true, true, false, true};
constexpr Controls kAutomatic{false, false, true, false, true};

// What one run to a cell may pass, in statements times places: every statement passed becomes a
// row of the trace table with a value for each scalar and cell, all made at once.
constexpr long kRunAheadValues = 1000000;
// The fewest statements it may pass, however many places the program has.
constexpr long kRunAheadLeast = 1000;

// Any checked program driven as the built-in one is: Start records a whole new run (a new draw of
// its random numbers, the input given) and shows its first statement; Next, the timer and the
// moves go along that record. At its last statement, or a run-time error, the run ends there and
// keeps the last state on show, so that the class sees the result; Stop clears the variables and
// the current line, as the built-in program's end does, and keeps the screen.
class ProgramRun final : public lesson::RunCore {
public:
    enum class Move { Step, Back, GoTo, RunToCell };

    ProgramRun(Timer& timer, Random& random, std::shared_ptr<const pascal::Program> program,
               long stepLimit = pascal::kDefaultStepLimit);
    ~ProgramRun() override;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void perform(lesson::RunCommand command, long statement = 0) override;
    lesson::Controls enabledCommands() const override;
    long statementShown() const override { return m_position; }
    bool stepsByItself() const override { return m_auto; }
    bool steppedForward() const override { return m_lastMove == Move::Step; }
    const lesson::Run& lessonRun() const override;
    // The run in the lesson's terms, with questions made from what the next statement does.
    const ProgramLesson& lesson() const { return *m_lesson; }

    const pascal::Program& program() const { return *m_program; }
    const std::shared_ptr<const pascal::Program>& shared() const { return m_program; }
    // What read and readln read, from the next Start on.
    void setInput(std::string input) { m_input = std::move(input); }
    const std::string& input() const { return m_input; }
    long stepLimit() const { return m_stepLimit; }

    bool hasRun() const { return m_record != nullptr; }
    // Statements in the run, counting one that failed.
    long size() const { return m_record ? m_record->size() : 0; }
    // The statement whose state is shown, from 1; 0 before the first run.
    long position() const { return m_position; }
    // From the run's last statement (or Stop) until a move goes back into it.
    bool ended() const { return m_ended; }
    bool stopped() const { return m_stopped; }
    bool isAuto() const { return m_auto; }
    Move lastMove() const { return m_lastMove; }
    // Counts what changed the state shown, so that a listener can tell a new step from a repeat.
    std::uint64_t changes() const { return m_changes; }
    // Counts the runs started.
    std::uint64_t run() const { return m_run; }

    Controls controls() const { return m_controls; }
    bool canBack() const { return hasRun() && (m_stopped || m_position > 1); }
    bool canGoTo() const { return hasRun(); }
    bool canRunToCell() const { return hasRun() && !m_ended; }

    // The state and the statement shown; none before the first run and after Stop.
    const pascal::MachineState* state() const { return shows() ? &m_state : nullptr; }
    const pascal::Step* step() const { return shows() ? &m_step : nullptr; }
    // The program's screen as it stands at the statement shown; kept after Stop.
    std::string_view output() const;
    // The whole run, for views that read any of its statements.
    pascal::Record* record() const { return m_record.get(); }

    void start();
    void next();
    void stop();
    void autoRun();
    void pauseAuto();
    void tick();
    // To the state before the last statement shown, stepping by hand; after Stop, to the state
    // Stop cleared.
    void back();
    // To statement n of the run (past its end, the last one). False, changing nothing, when n < 1
    // or there is no run.
    bool goTo(long n);
    // Steps by hand until a statement has stored into an array's cell, or the run ends, or
    // runAheadMost() statements have passed with no store.
    void runToCell();
    long runAheadMost() const;
    // After a run to a cell that stopped at runAheadMost() with no store, the statements it
    // passed; 0 after any other move.
    long passedWithoutStore() const { return m_passedWithoutStore; }

private:
    bool shows() const { return m_position > 0 && !m_stopped; }
    void newRun();
    void load(long n);
    void stepOn();
    void finish();
    void show(long n, Move move);
    void pauseIfAuto();

    Timer& m_timer;
    Random& m_random;
    std::shared_ptr<const pascal::Program> m_program;
    long m_stepLimit;
    std::string m_input;
    std::unique_ptr<pascal::Record> m_record;
    pascal::MachineState m_state;
    pascal::Step m_step;
    long m_position = 0;
    bool m_ended = false;
    bool m_stopped = false;
    bool m_auto = false;
    Controls m_controls = kIdle;
    Move m_lastMove = Move::Step;
    std::uint64_t m_changes = 0;
    std::uint64_t m_run = 0;
    long m_passedWithoutStore = 0;
    std::unique_ptr<ProgramLesson> m_lesson;
};

// Whether a statement stored into a cell of an array.
bool storesCell(const pascal::Program& program, const pascal::Step& step);

} // namespace run
