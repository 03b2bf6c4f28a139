/*
 * Moves through a recorded run of a program on command: one step, back, to a given statement,
 * ahead to a store into an array cell, or on a timer. Start and Auto make a new record; the other
 * moves only choose which of its statements is shown. Each move ends in load, which copies that
 * statement's step and state, and reaching the record's last statement ends the run through
 * finish.
 */
#include "ProgramRun.h"

#include "ProgramLesson.h"

#include <algorithm>

namespace run {

ProgramRun::ProgramRun(Timer& timer, Random& random, std::shared_ptr<const pascal::Program> program,
                       long stepLimit)
    : m_timer(timer), m_random(random), m_program(std::move(program)), m_stepLimit(stepLimit),
      m_lesson(std::make_unique<ProgramLesson>(*this)) {}

ProgramRun::~ProgramRun() = default;

void ProgramRun::perform(lesson::RunCommand command, long statement) {
    using lesson::RunCommand;
    switch (command) {
    case RunCommand::Start:
        return start();
    case RunCommand::Next:
        return next();
    case RunCommand::Stop:
        return stop();
    case RunCommand::Auto:
        return autoRun();
    case RunCommand::Pause:
        return pauseAuto();
    case RunCommand::Tick:
        return tick();
    case RunCommand::Back:
        return back();
    case RunCommand::GoTo:
        goTo(statement);
        return;
    case RunCommand::RunAhead:
        return runToCell();
    }
}

lesson::Controls ProgramRun::enabledCommands() const {
    // These three are worked out at each call and replace whatever m_controls holds for them.
    lesson::Controls enabled = m_controls;
    enabled.back = canBack();
    enabled.goTo = canGoTo();
    enabled.runAhead = canRunToCell();
    return enabled;
}

const lesson::Run& ProgramRun::lessonRun() const {
    return *m_lesson;
}

std::string_view ProgramRun::output() const {
    // newRun leaves m_state as the last run left it, so position 0 must be caught here.
    if (!m_record || m_position == 0)
        return {};
    // The state holds how much had been written by then, so going back shortens the output again.
    return std::string_view(m_record->output()).substr(0, m_state.output);
}

void ProgramRun::newRun() {
    m_timer.setEnabled(false);
    // Each run draws afresh from the process's one generator; the record replays its own draws.
    Random& random = m_random;
    m_record = std::make_unique<pascal::Record>(
        m_program, m_input, [&random](int range) { return random.draw(range); }, m_stepLimit);
    m_position = 0;
    m_ended = false;
    m_stopped = false;
    // The new number makes ProgramLesson drop its furthest position and its counts.
    ++m_run;
}

void ProgramRun::load(long n) {
    m_passedWithoutStore = 0;
    m_position = n;
    m_stopped = false;
    m_step = m_record->step(n);
    m_state = m_record->stateAfter(n);
    ++m_changes;
}

void ProgramRun::finish() {
    m_timer.setEnabled(false);
    m_auto = false;
    m_ended = true;
    m_controls = kIdle;
}

void ProgramRun::stepOn() {
    if (!m_record || m_ended)
        return;
    if (m_position < size()) {
        load(m_position + 1);
        m_lastMove = Move::Step;
    }
    // Not an else: the step that lands on the last statement ends the run in the same call.
    if (m_position >= size())
        finish();
}

void ProgramRun::show(long n, Move move) {
    load(n);
    m_lastMove = move;
    // Cleared before the test below, so a move back from the end reopens the run, while a move
    // onto the last statement ends it again.
    m_ended = false;
    m_controls = kManual;
    if (m_position >= size())
        finish();
}

void ProgramRun::pauseIfAuto() {
    m_timer.setEnabled(false);
    m_auto = false;
}

void ProgramRun::start() {
    newRun();
    m_auto = false;
    // Set before stepOn, which may finish a short run and must have the last word on the controls.
    m_controls = kManual;
    stepOn();
}

void ProgramRun::autoRun() {
    newRun();
    m_auto = true;
    m_controls = kAutomatic;
    stepOn();
    // finish clears m_auto, so a run that ended with its first step leaves the timer off.
    if (m_auto)
        m_timer.setEnabled(true);
}

void ProgramRun::next() {
    stepOn();
}

void ProgramRun::stop() {
    m_timer.setEnabled(false);
    m_auto = false;
    m_controls = kIdle;
    if (!m_record)
        return;
    m_ended = true;
    m_stopped = true;
    m_lastMove = Move::Step;
    ++m_changes;
}

void ProgramRun::pauseAuto() {
    // Works as a switch: it pauses an automatic run, and otherwise makes an unfinished run
    // automatic from where it stands.
    if (m_auto) {
        pauseIfAuto();
        m_controls.next = true;
    } else if (m_record && !m_ended) {
        m_controls.next = false;
        m_auto = true;
        m_timer.setEnabled(true);
    }
}

void ProgramRun::tick() {
    // A tick that comes after a pause or a stop finds the timer off and moves nothing.
    if (!m_timer.isEnabled())
        return;
    m_timer.setEnabled(false);
    stepOn();
    if (m_auto)
        m_timer.setEnabled(true);
}

void ProgramRun::back() {
    if (!canBack())
        return;
    pauseIfAuto();
    // Stopped at 7, Back first shows 7 again; load clears m_stopped, so the next Back shows 6.
    show(m_stopped ? m_position : m_position - 1, Move::Back);
}

bool ProgramRun::goTo(long n) {
    if (n < 1 || !m_record)
        return false;
    pauseIfAuto();
    // A number past the end shows the last statement: 50 in a record of 10 gives 10.
    show(std::min(n, size()), Move::GoTo);
    return true;
}

void ProgramRun::runToCell() {
    if (!canRunToCell())
        return;
    pauseIfAuto();
    m_controls = kManual;
    // Only the statement stopped at is loaded: each state passed would be copied for nothing.
    const long from = m_position;
    const long last = std::min(size(), from + runAheadMost());
    long n = from;
    bool stored = false;
    while (n < last && !stored)
        stored = storesCell(*m_program, m_record->step(++n));
    // load sets m_passedWithoutStore to 0, so it is filled in only afterwards, and only when the
    // limit ended the search.
    load(n);
    m_lastMove = Move::RunToCell;
    if (m_position >= size())
        finish();
    else if (!stored)
        m_passedWithoutStore = n - from;
}

long ProgramRun::runAheadMost() const {
    // More slots mean fewer statements searched, but not below the least; a program without slots
    // counts as having one.
    return std::max(kRunAheadLeast, kRunAheadValues / std::max(1, m_program->slots));
}

bool storesCell(const pascal::Program& program, const pascal::Step& step) {
    // By the slot stored into: a routine's var parameter stores into its caller's cell.
    return std::any_of(step.assigned.begin(), step.assigned.end(), [&](const auto& a) {
        return std::any_of(
            program.variables.begin(), program.variables.end(), [&](const pascal::Variable& var) {
                // An array at slot 4 with 3 cells covers slots 4 to 6; scalars do not count.
                return var.array && a.slot >= var.slot && a.slot < var.slot + var.cells();
            });
    });
}

} // namespace run
