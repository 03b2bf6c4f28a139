#include "windows/ContextMenu.h"

#include "Choices.h"
#include "ProcessRandom.h"
#include "Session.h"
#include "SessionController.h"
#include "kit/PaceWords.h"
#include "kit/RunActions.h"
#include "kit/WindowAction.h"
#include "side/CompareWindow.h"
#include "side/HelpWindow.h"
#include "side/Placement.h"
#include "windows/ArrayDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QMenu>

namespace {

// An entry that triggers one of the run's actions and shows its key without claiming it: the
// key stays the action's own, and the entry is enabled exactly when the action is.
QAction* makeEntry(QObject* parent, const char* name, const QString& text, QAction* command) {
    const QString key = command->shortcut().toString(QKeySequence::PortableText);
    auto* entry = new QAction(key.isEmpty() ? text : text + u'\t' + key, parent);
    entry->setObjectName(QLatin1String(name));
    entry->setEnabled(command->isEnabled());
    QObject::connect(entry, &QAction::triggered, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, entry,
                     [entry, command] { entry->setEnabled(command->isEnabled()); });
    return entry;
}

QString valuesText(const FiveValues& values) {
    QStringList texts;
    for (int v : values)
        texts << QLocale().toString(v);
    return texts.join(QStringLiteral(", "));
}

} // namespace

ContextMenu::ContextMenu(SessionController& controller, RunActions& actions, QWidget& window,
                         QAction* copy)
    : QObject(&window), m_controller(controller), m_actions(actions), m_window(window) {
    setObjectName(QStringLiteral("ContextMenu"));
    m_start = makeEntry(this, "menuStart", tr("Start"), actions.start());
    m_next = makeEntry(this, "menuNext", tr("Next"), actions.next());
    m_stop = makeEntry(this, "menuStop", tr("Stop"), actions.stop());
    m_auto = makeEntry(this, "menuAuto", tr("Auto"), actions.autoRun());
    m_pause = makeEntry(this, "menuPause", tr("Pause"), actions.pause());
    m_copy = makeEntry(this, "menuCopy", tr("Copy the listing"), copy);

    m_chooseArray =
        makeAction("aChooseArray", tr("Choose the array…"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    connect(m_chooseArray, &QAction::triggered, this, &ContextMenu::chooseArray);
    m_compare = makeAction("aCompare", tr("Compare sorts…"), {QKeySequence(Qt::CTRL | Qt::Key_K)});
    connect(m_compare, &QAction::triggered, this, &ContextMenu::showCompare);

    m_faster = makeAction("aFaster", tr("Faster"), fasterKeys());
    m_slower = makeAction("aSlower", tr("Slower"), slowerKeys());
    connect(m_faster, &QAction::triggered, this,
            [this] { setPace(fasterPace(m_controller.pace())); });
    connect(m_slower, &QAction::triggered, this,
            [this] { setPace(slowerPace(m_controller.pace())); });
    m_paces = new QActionGroup(this);
    for (int interval : kPaces) {
        auto* pace = new QAction(paceText(interval), m_paces);
        pace->setObjectName(QStringLiteral("aPace%1").arg(interval));
        pace->setCheckable(true);
        pace->setData(interval);
        connect(pace, &QAction::triggered, this, [this, interval] { setPace(interval); });
    }

    m_help = makeAction("aHelp", tr("Help"), {QKeySequence(Qt::Key_F1)});
    connect(m_help, &QAction::triggered, this, &ContextMenu::showHelp);
    m_about = new QAction(tr("About selsort"), this);
    m_about->setObjectName(QStringLiteral("aAbout"));
    connect(m_about, &QAction::triggered, this, &ContextMenu::showAbout);

    m_showMenu = makeAction("aShowMenu", tr("Menu"),
                            {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(m_showMenu, &QAction::triggered, this, [this] {
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != &m_window)
            at = &m_window;
        popup(at->mapToGlobal(at->rect().center()));
    });
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup(m_window.mapToGlobal(at)); });
    connect(&controller, &SessionController::paceChanged, this, &ContextMenu::updatePaces);
    updatePaces();
}

QAction* ContextMenu::makeAction(const char* name, const QString& text,
                                 const QList<QKeySequence>& keys) {
    return addWindowAction(m_window, this, name, text, keys);
}

void ContextMenu::addViewAction(QAction* action) {
    m_viewActions.push_back(action);
    if (m_menu)
        m_menu->insertAction(m_copy, action);
}

QMenu* ContextMenu::menu() {
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(&m_window);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    m_menu->addActions({m_start, m_next, m_stop, m_auto, m_pause});
    m_menu->addSeparator();
    m_menu->addActions({m_actions.back(), m_actions.goTo(), m_actions.runToExchange()});
    m_menu->addSeparator();
    m_menu->addAction(m_chooseArray);
    m_menu->addAction(m_compare);
    // Opening a program, where the window was given it.
    for (const char* name : {"aOpenProgram", "aNewProgram", "aExamples"})
        for (QAction* action : m_window.actions())
            if (action->objectName() == QLatin1String(name))
                m_menu->addAction(action);
    QMenu* speed = m_menu->addMenu(tr("Speed"));
    speed->setObjectName(QStringLiteral("speedMenu"));
    speed->addActions({m_faster, m_slower});
    speed->addSeparator();
    speed->addActions(m_paces->actions());
    m_menu->addSeparator();
    for (QAction* action : m_viewActions)
        m_menu->addAction(action);
    m_menu->addAction(m_copy);
    m_menu->addSeparator();
    m_menu->addActions({m_help, m_about});
    return m_menu;
}

void ContextMenu::popup(const QPoint& globalPosition) {
    menu()->popup(globalPosition);
}

void ContextMenu::updatePaces() {
    const int interval = m_controller.pace();
    for (QAction* pace : m_paces->actions())
        pace->setChecked(pace->data().toInt() == interval);
    m_faster->setEnabled(fasterPace(interval) != interval);
    m_slower->setEnabled(slowerPace(interval) != interval);
}

void ContextMenu::setPace(int interval) {
    if (interval == m_controller.pace())
        return;
    m_controller.setPace(interval);
    m_controller.announce(paceAnnouncement(interval));
}

void ContextMenu::chooseArray() {
    if (!m_arrayDialog) {
        m_arrayDialog = new ArrayDialog(&m_window);
        connect(m_arrayDialog, &QDialog::accepted, this, [this] {
            const std::optional<FiveValues> choice = m_arrayDialog->choice();
            m_controller.chooseArray(choice);
            m_controller.announce(
                choice ? tr("From the next run on, the array %1 is dealt").arg(valuesText(*choice))
                       : tr("From the next run on, the array is dealt at random"));
        });
    }
    m_arrayDialog->ask(m_controller.session().chosenArray());
}

void ContextMenu::showCompare() {
    if (!m_compareWindow) {
        m_compareWindow = new CompareWindow(ProcessRandom::instance(),
                                            m_controller.session().chosenArray(), &m_window);
        placeSideWindow(*m_compareWindow, m_window);
    } else {
        m_compareWindow->setChosenArray(m_controller.session().chosenArray());
    }
    m_compareWindow->show();
    m_compareWindow->raise();
    m_compareWindow->activateWindow();
}

void ContextMenu::showHelp() {
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(&m_window);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void ContextMenu::showAbout() {
    showAboutBox(&m_window);
}
