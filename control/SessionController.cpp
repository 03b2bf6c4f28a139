/*
 * Passes the built-in session's operations through the base's command(), so that each gets error
 * reporting, the holds and a `changed` signal. Choosing an array is signalled as Choice, the other
 * operations as Run.
 */
#include "SessionController.h"

SessionController::SessionController(Random& random, QObject* parent)
    : RunController(parent), m_session(timerPort(), random) {
    setObjectName(QStringLiteral("SessionController"));
    drive(m_session);
}

void SessionController::formCreate() {
    command([this] { m_session.formCreate(); });
}

void SessionController::chooseArray(std::optional<FiveValues> values) {
    command([this, values] { m_session.chooseArray(values); }, What::Choice);
}

void SessionController::perform(const std::function<void(Session&)>& operation) {
    command([&] { operation(m_session); });
}

void SessionController::addHold(QObject* owner, Hold hold) {
    RunController::addHold(owner, [this, hold = std::move(hold)] { return hold(m_session); });
}
