#pragma once

#include "Choices.h"
#include "RunController.h"
#include "Session.h"
#include "SessionLesson.h"

#include <functional>
#include <optional>

// The built-in program's run: a RunController over the Session, which also chooses the array
// the next runs deal.
class SessionController final : public RunController {
    Q_OBJECT

public:
    // A rule that can stop automatic stepping where it has just arrived; asked after every
    // command while stepping automatically.
    using Hold = std::function<bool(const Session&)>;

    explicit SessionController(Random& random, QObject* parent = nullptr);

    const Session& session() const { return m_session; }
    const Demonstration& demonstration() const { return m_session.demonstration(); }
    const SessionLesson& builtIn() const { return m_session.lesson(); }

    void formCreate();
    void chooseArray(std::optional<FiveValues> values);
    // Any operation on the session, as a command: errors reported, then `changed`.
    void perform(const std::function<void(Session&)>& operation);

    using RunController::addHold;
    // The holds of `owner` go with it.
    void addHold(QObject* owner, Hold hold);

private:
    Session m_session;
};
