/*
 * Makes the actions that drive a run and ties each to the controller. make() pairs an action with
 * a RunControl member to call and an Enabled flag to read, so triggering and enabling both go
 * through m_controller. Go to statement differs: it opens a dialog, and accepting that passes the
 * chosen statement on. The controller is held by reference and has to outlive the use of these
 * actions.
 */
#include "kit/RunActions.h"

#include "Lesson.h"
#include "RunControl.h"
#include "windows/GoToDialog.h"
#include "windows/ObjectNames.h"

#include <QAction>
#include <QWidget>

#include <algorithm>
#include <limits>

RunActions::RunActions(RunControl& controller, QObject* parent)
    : Commands(parent), m_controller(controller) {
    setObjectName(names::kActionList);
    using E = RunControl::Enabled;
    // The run controls' actions are named and captioned as the window's action list has them.
    m_start = make(Command::Start, Group::Run, "aStart", QStringLiteral("aStart"),
                   {QKeySequence(Qt::Key_F5)}, &RunControl::start, &E::start);
    m_stop = make(Command::Stop, Group::Run, "AStop", QStringLiteral("AStop"),
                  {QKeySequence(Qt::Key_F6)}, &RunControl::stop, &E::stop);
    m_auto = make(Command::Auto, Group::Run, "aAuto", QStringLiteral("aAuto"),
                  {QKeySequence(Qt::Key_F7)}, &RunControl::autoRun, &E::autoRun);
    m_next = make(Command::Next, Group::Run, "aNext", QStringLiteral("aNext"),
                  {QKeySequence(Qt::Key_F8)}, &RunControl::next, &E::next);
    m_pause = make(Command::Pause, Group::Run, "aPauseAuto", QStringLiteral("aPauseAuto"), {},
                   &RunControl::pauseAuto, &E::pause);
    m_back = make(Command::Back, Group::Moves, "aBack", tr("Back"),
                  {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_PageUp)},
                  &RunControl::back, &E::back);
    // Exactly what F8 does, under the same enabled rule; a key, not an entry of its own.
    m_forward = make(Command::Forward, Group::Keys, "aForward", tr("Forward"),
                     {QKeySequence(Qt::Key_PageDown)}, &RunControl::next, &E::next);
    // No member is given, as goTo() needs a statement number; the connection below opens the
    // dialog that asks for it.
    m_goTo = make(Command::GoTo, Group::Moves, "aGoTo", tr("Go to statement…"),
                  {QKeySequence(Qt::CTRL | Qt::Key_G)}, nullptr, &E::goTo);
    connect(m_goTo, &QAction::triggered, this, &RunActions::askForStatement);
    m_runAhead =
        make(Command::RunAhead, Group::Moves, "aRunToExchange", tr("Run to the next exchange"),
             {QKeySequence(Qt::CTRL | Qt::Key_F8)}, &RunControl::runAhead, &E::runAhead);
    controller.whenChanged(this, [this] { update(); });
}

// `run` and `enabled` are pointers to members, applied to m_controller at each call, so the flag
// is read afresh each time it is asked for. A null `run` makes the command itself do nothing.
QAction* RunActions::make(Command command, Group group, const char* name, const QString& text,
                          const QList<QKeySequence>& keys, void (RunControl::*run)(),
                          bool RunControl::Enabled::*enabled) {
    return add(
        command, name, text, keys, group, When::Running,
        [this, run] {
            if (run)
                (m_controller.*run)();
        },
        [this, enabled] { return m_controller.enabled().*enabled; });
}

void RunActions::attachTo(QWidget& window) {
    attach(window);
    // Later windows leave the first one in place. As a QPointer it turns null when that window is
    // destroyed.
    if (!m_dialogParent)
        m_dialogParent = &window;
}

void RunActions::askForStatement() {
    if (!m_controller.enabled().goTo)
        return;
    // Made at the first request and kept, so `accepted` is connected once; the statement is read
    // only on acceptance.
    if (!m_dialog) {
        m_dialog = new GoToDialog(m_dialogParent);
        connect(m_dialog, &QDialog::accepted, this,
                [this] { m_controller.goTo(m_dialog->statement()); });
    }
    const long longest = m_controller.lesson().longest();
    // The limit is passed as an int: where long has 64 bits, 3,000,000,000 statements become
    // 2,147,483,647.
    m_dialog->ask(m_controller.position(),
                  static_cast<int>(std::min<long>(longest, std::numeric_limits<int>::max())));
}
