#include "SessionController.h"

#include "ErrorReport.h"

#include <QTimer>

#include <algorithm>

SessionController::SessionController(Random& random, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_timerPort(*m_timer),
      m_session(m_timerPort, random) {
    setObjectName(QStringLiteral("SessionController"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timerPort.setInterval(kStepInterval);
    // Coarse timers may fire 5% late; the one-second rhythm is what the student watches.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SessionController::tick);
}

template <typename Operation> void SessionController::command(Operation operation, What what) {
    guarded([&] {
        operation();
        if (held())
            m_session.pauseAutoClick();
    });
    // Even after an error, so that no view disagrees with the run.
    guarded([&] { Q_EMIT changed(what); });
}

bool SessionController::held() {
    return m_session.demonstration().isAuto() && m_holds.ask();
}

void SessionController::setPace(int milliseconds) {
    if (milliseconds == pace())
        return;
    m_timerPort.setInterval(milliseconds);
    guarded([&] { Q_EMIT paceChanged(milliseconds); });
}

void SessionController::formCreate() {
    command([this] { m_session.formCreate(); });
}
void SessionController::start() {
    command([this] { m_session.startClick(); });
}
void SessionController::next() {
    command([this] { m_session.nextClick(); });
}
void SessionController::stop() {
    command([this] { m_session.stopClick(); });
}
void SessionController::autoRun() {
    command([this] { m_session.autoClick(); });
}
void SessionController::pauseAuto() {
    command([this] { m_session.pauseAutoClick(); });
}
void SessionController::tick() {
    command([this] { m_session.timerTick(); });
}
void SessionController::back() {
    command([this] { m_session.back(); });
}
void SessionController::goTo(int statement) {
    command([this, statement] { m_session.goTo(statement); });
}
void SessionController::runToNextExchange() {
    command([this] { m_session.runToNextExchange(); });
}
void SessionController::chooseArray(std::optional<FiveValues> values) {
    command([this, values] { m_session.chooseArray(values); }, What::Choice);
}
void SessionController::perform(const std::function<void(Session&)>& operation) {
    command([&] { operation(m_session); });
}

RunControl::Enabled SessionController::enabled() const {
    const Buttons& buttons = m_session.demonstration().display().buttons;
    return {buttons.bbStart,     buttons.bbNext,
            buttons.bbStop,      buttons.bbAuto,
            buttons.bbPauseAuto, m_session.canBack(),
            m_session.canGoTo(), m_session.canRunToExchange()};
}

QMetaObject::Connection SessionController::whenChanged(QObject* receiver,
                                                       std::function<void()> slot) const {
    return connect(this, &SessionController::changed, receiver,
                   [slot = std::move(slot)] { slot(); });
}

void SessionController::addHold(QObject* owner, Hold hold) {
    m_holds.add(owner, [this, hold = std::move(hold)] { return hold(m_session); });
}

void SessionController::addHold(QObject* owner, std::function<bool()> hold) {
    m_holds.add(owner, std::move(hold));
}

void SessionController::applyHolds() {
    if (!m_session.demonstration().isAuto())
        return;
    command([] {});
}

void SessionController::announce(const QString& text) {
    guarded([&] { Q_EMIT announced(text); });
}

QMetaObject::Connection SessionController::whenPaceChanged(QObject* receiver,
                                                           std::function<void()> slot) const {
    return connect(this, &SessionController::paceChanged, receiver,
                   [slot = std::move(slot)] { slot(); });
}
