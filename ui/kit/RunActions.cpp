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

    connect(m_start, &QAction::triggered, this, [this] { m_controller.start(); });
    connect(m_next, &QAction::triggered, this, [this] { m_controller.next(); });
    connect(m_stop, &QAction::triggered, this, [this] { m_controller.stop(); });
    connect(m_auto, &QAction::triggered, this, [this] { m_controller.autoRun(); });
    connect(m_pause, &QAction::triggered, this, [this] { m_controller.pauseAuto(); });
    connect(m_back, &QAction::triggered, this, [this] { m_controller.back(); });
    // Exactly what F8 does, under the same enabled rule.
    connect(m_forward, &QAction::triggered, this, [this] { m_controller.next(); });
    connect(m_goTo, &QAction::triggered, this, &RunActions::askForStatement);
    connect(m_runToExchange, &QAction::triggered, this, [this] { m_controller.runAhead(); });
    controller.whenChanged(this, [this] { update(); });
    update();
}

QAction* RunActions::make(const char* name, const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    m_all << action;
    return action;
}

void RunActions::attachTo(QWidget& window) {
    window.addActions(m_all);
    if (!m_dialogParent)
        m_dialogParent = &window;
}

void RunActions::update() {
    const RunControl::Enabled enabled = m_controller.enabled();
    m_start->setEnabled(enabled.start);
    m_next->setEnabled(enabled.next);
    m_stop->setEnabled(enabled.stop);
    m_auto->setEnabled(enabled.autoRun);
    m_pause->setEnabled(enabled.pause);
    m_back->setEnabled(enabled.back);
    m_forward->setEnabled(enabled.next);
    m_goTo->setEnabled(enabled.goTo);
    m_runToExchange->setEnabled(enabled.runAhead);
}

void RunActions::askForStatement() {
    if (!m_controller.enabled().goTo)
        return;
    if (!m_dialog) {
        m_dialog = new GoToDialog(m_dialogParent);
        connect(m_dialog, &QDialog::accepted, this,
                [this] { m_controller.goTo(m_dialog->statement()); });
    }
    const long longest = m_controller.lesson().longest();
    m_dialog->ask(m_controller.position(),
                  static_cast<int>(std::min<long>(longest, std::numeric_limits<int>::max())));
}
