#pragma once

#include "Choices.h"
#include "Demonstration.h"
#include "Ports.h"
#include "RunCore.h"
#include "RunRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class SessionLesson;

// The demonstration as the window drives it: the run controls, each run recorded, and moves along
// the record (back, go to a statement, run to the next exchange). With none of the moves used it
// behaves exactly as the bare Demonstration.
class Session final : public lesson::RunCore {
public:
    enum class Move { Step, Back, GoTo, RunToExchange };

    Session(Timer& timer, Random& random);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void perform(lesson::RunCommand command, long statement = 0) override;
    lesson::Controls enabledCommands() const override;
    long statementShown() const override { return m_position; }
    bool stepsByItself() const override { return m_demo.isAuto(); }
    bool steppedForward() const override { return m_lastMove == Move::Step; }
    const lesson::Run& lessonRun() const override;
    // The run in the lesson's terms, with the built-in program's own trace.
    const SessionLesson& lesson() const { return *m_lesson; }

    const Demonstration& demonstration() const { return m_demo; }
    const RunRecord& record() const { return m_record; }
    // The statement whose state is shown, counted from 1; 0 before the first run.
    int position() const { return m_position; }
    // True from the run's end (its last statement, or Stop) until a move goes back into it.
    bool ended() const { return m_ended; }
    // How the state now shown was reached.
    Move lastMove() const { return m_lastMove; }
    // Counts the runs started, so that what belongs to one run can tell a new run.
    std::uint64_t run() const { return m_run; }

    // The array the next runs deal; none to deal at random. A run in progress keeps its own.
    void chooseArray(std::optional<FiveValues> values) { m_chosen = values; }
    const std::optional<FiveValues>& chosenArray() const { return m_chosen; }

    bool canBack() const;
    bool canGoTo() const { return !m_record.empty(); }
    bool canRunToExchange() const;

    void formCreate() { m_demo.formCreate(); }
    void startClick();
    void nextClick();
    void stopClick();
    void autoClick();
    void pauseAutoClick() { m_demo.pauseAutoClick(); }
    void timerTick();

    // To the state before the last executed statement, stepping by hand; out of an ended run, to
    // the state before its end. Automatic stepping is paused first.
    void back();
    // To statement n of the run, back through the record or forward by stepping; past the end of
    // the sort, to its last statement before the end. Returns false, changing nothing, when n < 1
    // or there is no run.
    bool goTo(int n);
    // Steps until an exchange has completed or the sort has finished, then steps by hand.
    void runToNextExchange();

private:
    // Deals the recorded values again where the record has them; past its end, the run's chosen
    // values or new draws.
    class Dealer final : public Random {
    public:
        Dealer(Random& source, RunRecord& record) : m_source(source), m_record(record) {}
        int draw(int range) override;
        std::size_t next = 0;
        std::optional<FiveValues> chosen;

    private:
        Random& m_source;
        RunRecord& m_record;
    };

    void newRun();
    // Brings the record and the position up to what the demonstration just did.
    template <typename Operation> void follow(Operation operation);
    void restore(int statement, Move move);
    void pauseIfAuto();
    // Steps by hand from the shown state; false when the next step would end the run.
    bool stepTowardsEnd();
    bool sortFinished() const;

    RunRecord m_record;
    Dealer m_dealer;
    Demonstration m_demo;
    int m_position = 0;
    bool m_ended = false;
    Move m_lastMove = Move::Step;
    std::optional<FiveValues> m_chosen;
    std::uint64_t m_seen = 0;
    std::uint64_t m_run = 0;
    std::unique_ptr<SessionLesson> m_lesson;
};
