/*
 * Drives the demonstration while recording it, so that a run can be stepped back, jumped through
 * and replayed. Clicks and ticks pass through follow, which compares the demonstration's change
 * count with m_seen to learn whether a statement ran, then advances m_position and stores a
 * snapshot if the record has none there. Stop and restore also touch the demonstration, so they
 * set m_seen themselves. The dealer's index must match the position, or a replay would deal other
 * values.
 */
#include "Session.h"

#include "SessionLesson.h"

#include <algorithm>

int Session::Dealer::draw(int range) {
    // The program deals random(4)+2: the record keeps the values, the port speaks in draws.
    constexpr int kLowest = 2;
    // Replays a recorded value: a 5 goes back as the draw 3, to which the program adds 2 again.
    if (next < m_record.dealt.size())
        return m_record.dealt[next++] - kLowest;
    // Past the record, next equals the number of values dealt, so it also picks the matching
    // chosen value; when those run out, the real source is asked.
    const int drawn =
        chosen && next < chosen->size() ? (*chosen)[next] - kLowest : m_source.draw(range);
    m_record.dealt.push_back(drawn + kLowest);
    ++next;
    return drawn;
}

Session::Session(Timer& timer, Random& random)
    : m_dealer(random, m_record), m_demo(timer, m_dealer),
      m_lesson(std::make_unique<SessionLesson>(*this)) {}

Session::~Session() = default;

void Session::perform(lesson::RunCommand command, long statement) {
    using lesson::RunCommand;
    switch (command) {
    case RunCommand::Start:
        return startClick();
    case RunCommand::Next:
        return nextClick();
    case RunCommand::Stop:
        return stopClick();
    case RunCommand::Auto:
        return autoClick();
    case RunCommand::Pause:
        return pauseAutoClick();
    case RunCommand::Tick:
        return timerTick();
    case RunCommand::Back:
        return back();
    case RunCommand::GoTo:
        // Go to is asked in a whole number of the window's.
        goTo(static_cast<int>(statement));
        return;
    case RunCommand::RunAhead:
        return runToNextExchange();
    }
}

lesson::Controls Session::enabledCommands() const {
    const Buttons& buttons = m_demo.display().buttons;
    return {buttons.bbStart,     buttons.bbNext, buttons.bbStop, buttons.bbAuto,
            buttons.bbPauseAuto, canBack(),      canGoTo(),      canRunToExchange()};
}

const lesson::Run& Session::lessonRun() const {
    return *m_lesson;
}

bool Session::canBack() const {
    // After an ended run even position 1 can go back, because that undoes the ending; otherwise an
    // earlier recorded state is needed.
    return !m_record.empty() && (m_ended || m_position > 1);
}

bool Session::canRunToExchange() const {
    return !m_record.empty() && !m_ended && !sortFinished();
}

bool Session::sortFinished() const {
    return m_demo.nextStep() >= step::kFirstAfterSort;
}

// Called before the click is passed on, so that a statement the click executes becomes statement 1
// of an empty record.
void Session::newRun() {
    m_record = {};
    m_dealer.next = 0;
    m_dealer.chosen = m_chosen;
    m_position = 0;
    m_ended = false;
    ++m_run;
}

template <typename Operation> void Session::follow(Operation operation) {
    const auto catchUp = [this] {
        // Nothing ran, as with a stale timer tick, so nothing is recorded.
        if (m_demo.changes() == m_seen)
            return;
        m_seen = m_demo.changes();
        m_lastMove = Move::Step;
        // Adds one whatever the change count did, so an operation given to follow must execute at
        // most one statement.
        ++m_position;
        // Inside the record a statement is replayed: the state it reaches is the recorded one.
        if (m_position > m_record.size())
            m_record.states.push_back(m_demo.snapshot());
        m_ended = m_demo.lastStep() == kLastStep;
    };
    try {
        operation();
    } catch (...) {
        // A statement may have finished before the exception; counting it keeps the position in
        // step with the demonstration.
        catchUp();
        throw;
    }
    catchUp();
}

void Session::startClick() {
    newRun();
    follow([this] { m_demo.startClick(); });
}

void Session::autoClick() {
    newRun();
    follow([this] { m_demo.autoClick(); });
}

void Session::nextClick() {
    follow([this] { m_demo.nextClick(); });
}

void Session::timerTick() {
    follow([this] { m_demo.timerTick(); });
}

void Session::stopClick() {
    m_demo.stopClick();
    // The reset raises the change count but is no statement of the run, so it is marked as seen
    // and the position stays.
    m_seen = m_demo.changes();
    m_lastMove = Move::Step;
    m_ended = !m_record.empty();
}

void Session::restore(int statement, Move move) {
    const Snapshot& state = m_record.after(statement);
    m_demo.restore(state);
    m_seen = m_demo.changes();
    m_position = statement;
    m_ended = false;
    m_lastMove = move;
    const auto first = m_record.states.begin();
    // One value is dealt per deal step, so with two of them among the kept states the next draw is
    // dealt[2].
    m_dealer.next = static_cast<std::size_t>(std::count_if(
        first, first + statement, [](const Snapshot& s) { return s.lastStep == step::kDeal; }));
}

void Session::pauseIfAuto() {
    if (m_demo.isAuto())
        m_demo.pauseAutoClick();
}

bool Session::stepTowardsEnd() {
    // The last step is the end-of-run reset, which would clear what the user wants to look at.
    if (m_demo.nextStep() == kLastStep)
        return false;
    follow([this] { m_demo.nextClick(); });
    return true;
}

void Session::back() {
    if (m_record.empty())
        return;
    if (m_ended) {
        // A finished run's last state is the one after the reset, so a run of 65 goes back to 64.
        // A run stopped at 20 returns to 20, the state before the stop.
        const bool atEnd = m_record.after(m_position).lastStep == kLastStep;
        restore(atEnd ? m_position - 1 : m_position, Move::Back);
        return;
    }
    if (m_position <= 1)
        return;
    pauseIfAuto();
    restore(m_position - 1, Move::Back);
}

bool Session::goTo(int n) {
    if (n < 1 || m_record.empty())
        return false;
    pauseIfAuto();
    // Leaves out the state after the reset, which is no place to jump to.
    const int recorded = m_record.complete() ? m_record.size() - 1 : m_record.size();
    const int target = std::min(n, recorded);
    const std::uint64_t before = m_seen;
    if (m_ended || target != m_position)
        restore(target, Move::GoTo);
    // Covers what the record lacks: with 10 states recorded and n = 12, state 10 is restored and
    // two statements run. A larger n halts before the reset.
    while (m_position < n && stepTowardsEnd()) {
    }
    // The steps above marked the move as Step, so it is set again here.
    if (m_seen != before)
        m_lastMove = Move::GoTo;
    return true;
}

void Session::runToNextExchange() {
    if (!canRunToExchange())
        return;
    pauseIfAuto();
    // The step comes first in the condition because the other tests look at its result. Without
    // another exchange, the end of the sort stops the loop.
    while (stepTowardsEnd() && m_demo.lastStep() != step::kExchangeDone && !sortFinished()) {
    }
    m_lastMove = Move::RunToExchange;
}
