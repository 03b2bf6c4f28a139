/*
 * Makes the actions that drive a run, with their shortcuts, and keeps them enabled or disabled as
 * the session allows. A triggered action calls the controller, whose changed signal comes back to
 * update(). attachTo() adds the same action objects to a window, so their state is shared wherever
 * they are attached. announcement() stands apart: it puts the session's last move into words.
 */
#include "RunActions.h"

#include "GoToDialog.h"
#include "Narration.h"
#include "ObjectNames.h"
#include "Session.h"
#include "SessionController.h"

#include <QAction>
#include <QWidget>

RunActions::RunActions(SessionController& controller, QObject* parent)
    : QObject(parent), m_controller(controller) {
    setObjectName(names::kActionList);
    // The run controls' actions are named and captioned as the window's action list has them.
    m_start = make("aStart", QStringLiteral("aStart"), {QKeySequence(Qt::Key_F5)});
    m_stop = make("AStop", QStringLiteral("AStop"), {QKeySequence(Qt::Key_F6)});
    m_auto = make("aAuto", QStringLiteral("aAuto"), {QKeySequence(Qt::Key_F7)});
    m_next = make("aNext", QStringLiteral("aNext"), {QKeySequence(Qt::Key_F8)});
    m_pause = make("aPauseAuto", QStringLiteral("aPauseAuto"), {});
    m_back =
        make("aBack", tr("Back"), {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_PageUp)});
    m_forward = make("aForward", tr("Forward"), {QKeySequence(Qt::Key_PageDown)});
    m_goTo = make("aGoTo", tr("Go to statement…"), {QKeySequence(Qt::CTRL | Qt::Key_G)});
    m_runToExchange = make("aRunToExchange", tr("Run to the next exchange"),
                           {QKeySequence(Qt::CTRL | Qt::Key_F8)});

    connect(m_start, &QAction::triggered, &controller, &SessionController::start);
    connect(m_next, &QAction::triggered, &controller, &SessionController::next);
    connect(m_stop, &QAction::triggered, &controller, &SessionController::stop);
    connect(m_auto, &QAction::triggered, &controller, &SessionController::autoRun);
    connect(m_pause, &QAction::triggered, &controller, &SessionController::pauseAuto);
    connect(m_back, &QAction::triggered, &controller, &SessionController::back);
    // Exactly what F8 does, under the same enabled rule.
    connect(m_forward, &QAction::triggered, &controller, &SessionController::next);
    connect(m_goTo, &QAction::triggered, this, &RunActions::askForStatement);
    connect(m_runToExchange, &QAction::triggered, &controller,
            &SessionController::runToNextExchange);
    connect(&controller, &SessionController::changed, this, &RunActions::update);
    // Sets the first state without waiting for a change. It must come after all the actions are
    // made, since update() uses each of them.
    update();
}

// The action belongs to this object and joins m_all, the list that attachTo() hands to a window.
QAction* RunActions::make(const char* name, const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // The keys work while a window holding the action is active, so an action needs attachTo()
    // before its shortcut does anything.
    action->setShortcutContext(Qt::WindowShortcut);
    m_all << action;
    return action;
}

void RunActions::attachTo(QWidget& window) {
    window.addActions(m_all);
    // The first window attached becomes the parent of the Go to dialog; later ones leave it as it
    // is.
    if (!m_dialogParent)
        m_dialogParent = &window;
}

void RunActions::update() {
    const Session& session = m_controller.session();
    const Buttons& buttons = session.demonstration().display().buttons;
    m_start->setEnabled(buttons.bbStart);
    m_next->setEnabled(buttons.bbNext);
    m_stop->setEnabled(buttons.bbStop);
    m_auto->setEnabled(buttons.bbAuto);
    m_pause->setEnabled(buttons.bbPauseAuto);
    m_back->setEnabled(session.canBack());
    // Follows the same flag as m_next because both trigger the same slot.
    m_forward->setEnabled(buttons.bbNext);
    m_goTo->setEnabled(session.canGoTo());
    m_runToExchange->setEnabled(session.canRunToExchange());
}

void RunActions::askForStatement() {
    // Asked of the session itself, so the dialog stays shut when no jump is possible, however this
    // was called.
    if (!m_controller.session().canGoTo())
        return;
    // Made at the first use and then kept. The connection is made once with it; connecting at each
    // request would make one acceptance jump several times.
    if (!m_dialog) {
        m_dialog = new GoToDialog(m_dialogParent);
        connect(m_dialog, &QDialog::accepted, this,
                [this] { m_controller.goTo(m_dialog->statement()); });
    }
    m_dialog->ask(m_controller.session().position());
}

// An ordinary step is told by its narration alone, while a jump also names the statement reached:
// going back to 12 gives "Back to statement 12:" and then the narration.
QString RunActions::announcement(const Session& session) {
    const QString what = Narration::announcement(session.demonstration().announcement());
    const int statement = session.position();
    switch (session.lastMove()) {
    case Session::Move::Step:
        break;
    case Session::Move::Back:
        return tr("Back to statement %1: %2").arg(statement).arg(what);
    case Session::Move::GoTo:
        return tr("Statement %1: %2").arg(statement).arg(what);
    case Session::Move::RunToExchange:
        // The run can also end without another exchange, and the last step tells the two endings
        // apart.
        return session.demonstration().lastStep() == step::kExchangeDone
                   ? tr("Exchange done, statement %1: %2").arg(statement).arg(what)
                   : tr("The sort has finished, statement %1: %2").arg(statement).arg(what);
    }
    return what;
}
