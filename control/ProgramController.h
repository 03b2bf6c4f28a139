#pragma once

#include "ProgramLesson.h"
#include "ProgramRun.h"
#include "RunController.h"

#include <QString>

#include <memory>

// Any checked program's run: a RunController over the ProgramRun, which also reads the input.
class ProgramController final : public RunController {
    Q_OBJECT

public:
    ProgramController(Random& random, std::shared_ptr<const pascal::Program> program,
                      QObject* parent = nullptr, long stepLimit = pascal::kDefaultStepLimit);

    const run::ProgramRun& run() const { return m_run; }
    const pascal::Program& program() const { return m_run.program(); }
    // Read at the next Start.
    void setInput(const QString& input);

private:
    run::ProgramRun m_run;
};
