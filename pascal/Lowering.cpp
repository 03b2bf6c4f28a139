/*
 * Flattens the syntax tree into one list of ops whose control flow is links by index: next, other
 * and a case's arms. The program's body comes first and ends in End, then each routine's body ends
 * in its own Return. Where a target is not emitted yet, the op's index is kept and its link set
 * later: exits wait in m_exits until the body is done, breaks and continues in the Loop of their
 * statement. The ops point into the syntax tree, so it must outlive them.
 */
#include "Lowering.h"

#include <vector>

namespace pascal {

namespace {

class Compiler {
public:
    explicit Compiler(Program& program) : m_program(program) {}

    void run() {
        const Stmt& body = *m_program.syntax.body;
        // Right only while ops is empty at the start, since the body's first op then has index 0.
        m_program.entry = 0;
        statement(body, nullptr);
        const int end = emit(OpKind::End, &body, body.finalEnd);
        m_program.ops[static_cast<std::size_t>(end)].text = "end.";
        // End leads to itself, so following next from it goes no further.
        m_program.ops[static_cast<std::size_t>(end)].next = end;
        for (const int exit : m_exits)
            m_program.ops[static_cast<std::size_t>(exit)].next = end;
        for (std::size_t r = 0; r < m_program.routines.size(); ++r) {
            // The exits of the body before are linked already; left in the list, they would be
            // sent to this routine's Return.
            m_exits.clear();
            m_routine = static_cast<int>(r);
            const Stmt& routineBody = *m_program.routines[r].body->body;
            // Taken before the body is lowered; for an empty body it is the index of the Return.
            m_program.routines[r].entry = here();
            statement(routineBody, nullptr);
            const int back = emit(OpKind::Return, &routineBody, routineBody.finalEnd);
            at(back).routine = m_routine;
            for (const int exit : m_exits)
                at(exit).next = back;
        }
    }

private:
    // Indexes of the break and continue ops of one loop, waiting for close to give them their
    // targets.
    struct Loop {
        std::vector<int> breaks;
        std::vector<int> continues;
    };

    // The reference holds only until the next emit, as push_back may move the ops; that is why the
    // code keeps indexes and calls at again.
    Op& at(int index) { return m_program.ops[static_cast<std::size_t>(index)]; }
    int here() const { return static_cast<int>(m_program.ops.size()); }

    int emit(OpKind kind, const Stmt* stmt, const Place& place) {
        Op op;
        op.kind = kind;
        op.stmt = stmt;
        op.line = place.line;
        op.column = place.column;
        op.text = textOf(m_program.source.text, place);
        // The op that will follow is the default successor, so straight code needs no linking and
        // only jumps are changed afterwards.
        op.next = here() + 1;
        m_program.ops.push_back(std::move(op));
        return here() - 1;
    }

    void condition(int op, const Stmt& s) {
        at(op).condition = s.condition.get();
        at(op).conditionText = textOf(m_program.source.text, s.condition->place);
    }

    // loop is the nearest enclosing loop, null outside one. Compound, If and Case hand it on,
    // while the three loops give their bodies a new one.
    void statement(const Stmt& s, Loop* loop) {
        switch (s.kind) {
        case StmtKind::Empty:
            break;
        case StmtKind::Compound:
            for (const auto& inner : s.body)
                statement(*inner, loop);
            break;
        case StmtKind::Assign:
            emit(OpKind::Assign, &s, s.place);
            break;
        case StmtKind::Call:
            call(s, loop);
            break;
        case StmtKind::If: {
            const int test = emit(OpKind::Condition, &s, s.header);
            condition(test, s);
            // An empty branch may be null; the test's next then falls on whatever comes after it.
            if (s.body[0])
                statement(*s.body[0], loop);
            if (s.body.size() > 1) {
                // Leads the first branch past the else. With the test at 5, one op at 6 and this
                // jump at 7, the else starts at 8, so the test's other is 8 and the jump's next is
                // the op after the else.
                const int skip = emit(OpKind::Jump, nullptr, {});
                at(test).other = here();
                statement(*s.body[1], loop);
                at(skip).next = here();
            } else {
                at(test).other = here();
            }
            break;
        }
        case StmtKind::While: {
            Loop inner;
            const int test = emit(OpKind::Condition, &s, s.header);
            condition(test, s);
            at(test).loopStep = true;
            statement(*s.body[0], &inner);
            // With the test at 3 and one op of body at 4, this jump is 5 and goes back to 3, while
            // the test's other leaves for 6. A continue goes to the test too.
            const int back = emit(OpKind::Jump, nullptr, {});
            at(back).next = test;
            at(test).other = here();
            close(inner, here(), test);
            break;
        }
        case StmtKind::Repeat: {
            Loop inner;
            const int start = here();
            for (const auto& body : s.body)
                statement(*body, &inner);
            const int test = emit(OpKind::Condition, &s, s.until);
            condition(test, s);
            at(test).loopStep = true;
            // Turned round from while: a true condition takes next and leaves the loop, a false
            // one takes other back to the start. A continue goes to the test at the bottom.
            at(test).next = here();
            at(test).other = start;
            close(inner, here(), test);
            break;
        }
        case StmtKind::Case: {
            const int test = emit(OpKind::Case, &s, s.header);
            condition(test, s);
            std::vector<int> ends;
            for (const CaseArm& arm : s.arms) {
                // Arms are recorded in the order of s.arms, so equal positions belong together; an
                // arm without ops starts at its own closing jump.
                at(test).arms.push_back(here());
                statement(*arm.body, loop);
                ends.push_back(emit(OpKind::Jump, nullptr, {}));
            }
            // No arm chosen leads to the else part kept in s.body, or straight past the case when
            // that is empty.
            at(test).other = here();
            for (const auto& inner : s.body)
                statement(*inner, loop);
            for (const int end : ends)
                at(end).next = here();
            break;
        }
        case StmtKind::For: {
            Loop inner;
            // A routine's loops keep their limits in its frame, after its variables.
            const int slot = m_routine < 0
                                 ? m_program.loops++
                                 : m_program.routines[static_cast<std::size_t>(m_routine)].cells++;
            const int start = emit(OpKind::ForStart, &s, s.header);
            at(start).loop = slot;
            at(start).routine = m_routine;
            // ForNext returns here and not to ForStart, which would begin the loop anew.
            const int body = here();
            statement(*s.body[0], &inner);
            const int step = emit(OpKind::ForNext, &s, s.header);
            at(step).loop = slot;
            at(step).routine = m_routine;
            at(step).loopStep = true;
            at(step).next = body;
            at(step).other = here();
            // Lets ForStart pass over the whole loop when the body is not to run at all.
            at(start).other = here();
            // A continue goes to ForNext, so the loop still takes its step.
            close(inner, here(), step);
            break;
        }
        }
    }

    void close(const Loop& loop, int after, int again) {
        for (const int b : loop.breaks)
            at(b).next = after;
        for (const int c : loop.continues)
            at(c).next = again;
    }

    void call(const Stmt& s, Loop* loop) {
        // A routine of the program has an index from 0 up; below that the call is a builtin.
        if (s.routine >= 0) {
            emit(OpKind::Call, &s, s.place);
            return;
        }
        switch (s.builtin) {
        case Builtin::Write:
        case Builtin::Writeln:
            emit(OpKind::Write, &s, s.place);
            break;
        case Builtin::Read:
        case Builtin::Readln:
            emit(OpKind::Read, &s, s.place);
            break;
        case Builtin::Randomize:
            emit(OpKind::Randomize, &s, s.place);
            break;
        case Builtin::Clrscr:
            emit(OpKind::Clear, &s, s.place);
            break;
        case Builtin::Inc:
        case Builtin::Dec:
            emit(OpKind::IncDec, &s, s.place);
            break;
        case Builtin::Exit: {
            const int exit = emit(OpKind::Exit, &s, s.place);
            at(exit).routine = m_routine;
            // The closing End or Return has no index yet, so run links this op once the body is
            // lowered.
            m_exits.push_back(exit);
            break;
        }
        case Builtin::Break:
            // Needs an enclosing loop, as loop is null outside one; the same holds for continue.
            loop->breaks.push_back(emit(OpKind::Break, &s, s.place));
            break;
        case Builtin::Continue:
            loop->continues.push_back(emit(OpKind::Continue, &s, s.place));
            break;
        default:
            break;
        }
    }

    Program& m_program;
    std::vector<int> m_exits;
    // The routine whose body is lowered; -1 for the program's.
    int m_routine = -1;
};

} // namespace

void lower(Program& program) {
    Compiler(program).run();
}

} // namespace pascal
