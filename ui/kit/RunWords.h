#pragma once

#include <QCoreApplication>
#include <QString>

class Session;
namespace run {
class ProgramRun;
}

// What the last step or move of a run did, in words of our own: the same words for the moves
// both programs have, each program's own for the rest.
class RunWords {
    Q_DECLARE_TR_FUNCTIONS(RunWords)

public:
    static QString announcement(const Session& session);
    static QString announcement(const run::ProgramRun& run);
    // Why a run to the next array assignment stopped short of one.
    static QString aheadNote(long passed);
    static QString runTimeError(int line, const QString& words);

private:
    static QString back(long statement, const QString& what);
    static QString arrived(long statement, const QString& what);
};
