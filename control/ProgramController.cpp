#include "ProgramController.h"

#include "ErrorReport.h"

#include <QTimer>

ProgramController::ProgramController(Random& random, std::shared_ptr<const pascal::Program> program,
                                     QObject* parent, long stepLimit)
    : QObject(parent), m_timer(new QTimer(this)), m_timerPort(*m_timer),
      m_run(m_timerPort, random, std::move(program), stepLimit) {
    setObjectName(QStringLiteral("ProgramController"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timerPort.setInterval(kStepInterval);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ProgramController::tick);
}

template <typename Operation> void ProgramController::command(Operation operation) {
    guarded([&] {
        operation();
        if (m_run.isAuto() && m_holds.ask())
            m_run.pauseAuto();
    });
    // Even after an error, so that no view disagrees with the run.
    guarded([&] { Q_EMIT changed(); });
}

void ProgramController::setPace(int milliseconds) {
    if (milliseconds == pace())
        return;
    m_timerPort.setInterval(milliseconds);
    guarded([&] { Q_EMIT paceChanged(milliseconds); });
}

void ProgramController::setInput(const QString& input) {
    m_run.setInput(input.toStdString());
}

RunControl::Enabled ProgramController::enabled() const {
    const run::Controls c = m_run.controls();
    return {c.start, c.next,          c.stop,          c.autoRun,
            c.pause, m_run.canBack(), m_run.canGoTo(), m_run.canRunToCell()};
}

void ProgramController::start() {
    command([this] { m_run.start(); });
}
void ProgramController::next() {
    command([this] { m_run.next(); });
}
void ProgramController::stop() {
    command([this] { m_run.stop(); });
}
void ProgramController::autoRun() {
    command([this] { m_run.autoRun(); });
}
void ProgramController::pauseAuto() {
    command([this] { m_run.pauseAuto(); });
}
void ProgramController::tick() {
    command([this] { m_run.tick(); });
}
void ProgramController::back() {
    command([this] { m_run.back(); });
}
void ProgramController::goTo(int statement) {
    command([this, statement] { m_run.goTo(statement); });
}
void ProgramController::runAhead() {
    command([this] { m_run.runToCell(); });
}

QMetaObject::Connection ProgramController::whenChanged(QObject* receiver,
                                                       std::function<void()> slot) const {
    return connect(this, &ProgramController::changed, receiver, std::move(slot));
}

void ProgramController::announce(const QString& text) {
    guarded([&] { Q_EMIT announced(text); });
}

void ProgramController::addHold(QObject* owner, std::function<bool()> hold) {
    m_holds.add(owner, std::move(hold));
}

void ProgramController::applyHolds() {
    if (m_run.isAuto())
        command([] {});
}

QMetaObject::Connection ProgramController::whenPaceChanged(QObject* receiver,
                                                           std::function<void()> slot) const {
    return connect(this, &ProgramController::paceChanged, receiver,
                   [slot = std::move(slot)] { slot(); });
}
