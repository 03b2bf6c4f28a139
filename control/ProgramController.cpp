/*
 * Makes the run with the base class's timer port, then hands it to drive(), so that the inherited
 * commands act on it.
 */
#include "ProgramController.h"

ProgramController::ProgramController(Random& random, std::shared_ptr<const pascal::Program> program,
                                     QObject* parent, long stepLimit)
    : RunController(parent), m_run(timerPort(), random, std::move(program), stepLimit) {
    setObjectName(QStringLiteral("ProgramController"));
    drive(m_run);
}

void ProgramController::setInput(const QString& input) {
    m_run.setInput(input.toStdString());
}
