/*
 * Puts into words what the last step or move of a run did, for a Session or a ProgramRun. Each
 * announcement() first words the step itself; the kind of the last move then decides what goes
 * round it. A plain step is told as it is, while moves put their statement number in front.
 */
#include "kit/RunWords.h"

#include "PascalWords.h"
#include "ProgramRun.h"
#include "Session.h"
#include "Steps.h"
#include "a11y/Narration.h"

QString RunWords::back(long statement, const QString& what) {
    // `what` is filled in last, so a percent sign and digit inside it are not taken for a place
    // marker.
    return tr("Back to statement %1: %2").arg(statement).arg(what);
}

QString RunWords::arrived(long statement, const QString& what) {
    return tr("Statement %1: %2").arg(statement).arg(what);
}

QString RunWords::announcement(const Session& session) {
    const QString what = Narration::announcement(session.demonstration().announcement());
    const int statement = session.position();
    switch (session.lastMove()) {
    case Session::Move::Step:
        break;
    case Session::Move::Back:
        return back(statement, what);
    case Session::Move::GoTo:
        return arrived(statement, what);
    case Session::Move::RunToExchange:
        // The run can also end with no further exchange; the last step tells the two apart.
        return session.demonstration().lastStep() == step::kExchangeDone
                   ? tr("Exchange done, statement %1: %2").arg(statement).arg(what)
                   : tr("The sort has finished, statement %1: %2").arg(statement).arg(what);
    }
    return what;
}

QString RunWords::announcement(const run::ProgramRun& run) {
    // Asked before the step, so a stopped run is told as stopped whatever step it holds.
    if (run.stopped())
        return tr("Stopped at statement %1").arg(run.position());
    const pascal::Step* step = run.step();
    if (!step)
        return {};
    // In the words the built-in program's steps are said in.
    QString what = Narration::step(step->line,
                                   Narration::announcement(step->statement, wordsOf(step->effect)));
    if (step->error)
        what = runTimeError(step->error->line, wordsOf(*step->error));
    switch (run.lastMove()) {
    case run::ProgramRun::Move::Step:
        break;
    case run::ProgramRun::Move::Back:
        return back(run.position(), what);
    case run::ProgramRun::Move::RunToCell:
        if (run.passedWithoutStore() > 0)
            return aheadNote(run.passedWithoutStore()) + QStringLiteral(" ") +
                   arrived(run.position(), what);
        return arrived(run.position(), what);
    case run::ProgramRun::Move::GoTo:
        return arrived(run.position(), what);
    }
    return what;
}

QString RunWords::aheadNote(long passed) {
    // tr() picks the plural form from the count, which it takes as an int.
    return tr("No array assignment in %n statement(s): Ctrl+F8 goes on from here.", nullptr,
              static_cast<int>(passed));
}

QString RunWords::runTimeError(int line, const QString& words) {
    return tr("Run-time error on line %1: %2").arg(line).arg(words);
}
