/*
 * Turns each command, whether from a view or from the timer's timeout, into one operation on the
 * core followed by one `changed` signal. Both go through command(), which asks the holds while the
 * run steps by itself and pauses it if one of them holds. m_core starts null, so a subclass must
 * call drive() before the first command.
 */
#include "RunController.h"

#include "ErrorReport.h"

#include <QTimer>

RunController::RunController(QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_timerPort(*m_timer) {
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timerPort.setInterval(kStepInterval);
    // Coarse timers may fire 5% late; the one-second rhythm is what the student watches.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &RunController::tick);
}

void RunController::command(const std::function<void()>& operation, What what) {
    guarded([&] {
        operation();
        // Asked after the operation, so that a rule judges the state just reached. The mode is
        // tested first because Pause is a toggle in Demonstration::pauseAutoClick(): sent to a
        // paused run, it would resume it.
        if (m_core->stepsByItself() && m_holds.ask())
            m_core->perform(lesson::RunCommand::Pause);
    });
    // Even after an error, so that no view disagrees with the run.
    guarded([&] { Q_EMIT changed(what); });
}

void RunController::perform(lesson::RunCommand run, long statement) {
    command([this, run, statement] { m_core->perform(run, statement); });
}

void RunController::setPace(int milliseconds) {
    // An unchanged pace emits nothing, so a view that sets the pace in answer to paceChanged does
    // not start a loop.
    if (milliseconds == pace())
        return;
    m_timerPort.setInterval(milliseconds);
    guarded([&] { Q_EMIT paceChanged(milliseconds); });
}

void RunController::start() {
    perform(lesson::RunCommand::Start);
}
void RunController::next() {
    perform(lesson::RunCommand::Next);
}
void RunController::stop() {
    perform(lesson::RunCommand::Stop);
}
void RunController::autoRun() {
    perform(lesson::RunCommand::Auto);
}
void RunController::pauseAuto() {
    perform(lesson::RunCommand::Pause);
}
void RunController::tick() {
    perform(lesson::RunCommand::Tick);
}
void RunController::back() {
    perform(lesson::RunCommand::Back);
}
void RunController::goTo(int statement) {
    perform(lesson::RunCommand::GoTo, statement);
}
void RunController::runAhead() {
    perform(lesson::RunCommand::RunAhead);
}

void RunController::addHold(QObject* owner, std::function<bool()> hold) {
    m_holds.add(owner, std::move(hold));
}

void RunController::applyHolds() {
    // An empty operation is enough, since command() asks the holds after it. In manual stepping
    // nothing happens, not even `changed`.
    if (m_core->stepsByItself())
        command([] {});
}

void RunController::announce(const QString& text) {
    guarded([&] { Q_EMIT announced(text); });
}

QMetaObject::Connection RunController::whenChanged(QObject* receiver,
                                                   std::function<void()> slot) const {
    return connect(this, &RunController::changed, receiver, [slot = std::move(slot)] { slot(); });
}

QMetaObject::Connection RunController::whenPaceChanged(QObject* receiver,
                                                       std::function<void()> slot) const {
    return connect(this, &RunController::paceChanged, receiver,
                   [slot = std::move(slot)] { slot(); });
}
