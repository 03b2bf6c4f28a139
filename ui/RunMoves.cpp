/*
 * Adds the moves beyond plain stepping to the form as window actions: back, forward, go to a
 * statement and run to the next exchange. Each triggered action hands the form's perform() a
 * function that makes the move on the session. update() sets which actions are enabled, and
 * announcement() words the move that was made last.
 */
#include "RunMoves.h"

#include "GoToDialog.h"
#include "Narration.h"
#include "Session.h"
#include "Unit1.h"
#include "WindowAction.h"

#include <QAction>

RunMoves::RunMoves(TForm1& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("RunMoves"));
    m_back = addWindowAction(form, &form, "aBack", tr("Back"),
                             {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_PageUp)});
    m_forward =
        addWindowAction(form, &form, "aForward", tr("Forward"), {QKeySequence(Qt::Key_PageDown)});
    m_goTo = addWindowAction(form, &form, "aGoTo", tr("Go to statement…"),
                             {QKeySequence(Qt::CTRL | Qt::Key_G)});
    m_runToExchange = addWindowAction(form, &form, "aRunToExchange", tr("Run to the next exchange"),
                                      {QKeySequence(Qt::CTRL | Qt::Key_F8)});
    connect(m_back, &QAction::triggered, this,
            [this] { m_form.perform([](Session& session) { session.back(); }); });
    // Exactly what F8 does, under the same enabled rule.
    connect(m_forward, &QAction::triggered, this,
            [this] { m_form.perform([](Session& session) { session.nextShortcut(); }); });
    connect(m_goTo, &QAction::triggered, this, &RunMoves::askForStatement);
    connect(m_runToExchange, &QAction::triggered, this,
            [this] { m_form.perform([](Session& session) { session.runToNextExchange(); }); });
}

// Connected to no signal here: the caller passes the session whose state the actions are to show.
void RunMoves::update(const Session& session) {
    m_back->setEnabled(session.canBack());
    m_forward->setEnabled(session.demonstration().display().buttons.bbNext);
    m_goTo->setEnabled(session.canGoTo());
    m_runToExchange->setEnabled(session.canRunToExchange());
}

void RunMoves::askForStatement() {
    if (!m_form.session().canGoTo())
        return;
    // One dialog serves every request, so its accepted signal is connected only once.
    if (!m_dialog) {
        m_dialog = new GoToDialog(&m_form);
        connect(m_dialog, &QDialog::accepted, this, [this] {
            // Read from the dialog first and captured by value, so the function given to perform()
            // carries its own number.
            const int statement = m_dialog->statement();
            m_form.perform([statement](Session& session) { session.goTo(statement); });
        });
    }
    m_dialog->ask(m_form.session().position());
}

// The number is filled in before the narration, so a percent sign in the narration is not taken
// for a place to fill.
QString RunMoves::announcement(const Session& session) {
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
        // Any last step other than the finished exchange is told as the end of the sort.
        return session.demonstration().lastStep() == Session::kExchangeDoneStep
                   ? tr("Exchange done, statement %1: %2").arg(statement).arg(what)
                   : tr("The sort has finished, statement %1: %2").arg(statement).arg(what);
    }
    return what;
}
