/*
 * Registers the window's commands for the array, comparing, pace, help and the menu itself, and
 * builds the context menu from the shared action list. The constructors differ in whether there is
 * a SessionController; both end in registerCommands(). The menu is made at its first popup and
 * refilled when a command is added later. Pace changes go to the RunControl, whose notice comes
 * back through updatePaces() to move the tick, so the menu follows changes made elsewhere too. The
 * array dialog and the windows are made on first use.
 */
#include "windows/ContextMenu.h"

#include "ProcessRandom.h"
#include "RunControl.h"
#include "Session.h"
#include "SessionController.h"
#include "kit/PaceWords.h"
#include "kit/RunActions.h"
#include "side/CompareWindow.h"
#include "side/Placement.h"
#include "windows/ArrayDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QMenu>

namespace {

QString valuesText(const FiveValues& values) {
    QStringList texts;
    for (int v : values)
        texts << QLocale().toString(v);
    return texts.join(QStringLiteral(", "));
}

} // namespace

ContextMenu::ContextMenu(SessionController& controller, RunActions& actions, QWidget& window)
    : QObject(&window), m_actions(actions), m_window(window), m_session(&controller) {
    registerCommands();
}

ContextMenu::ContextMenu(RunActions& actions, QWidget& window, HelpWindow::Subject subject)
    : QObject(&window), m_actions(actions), m_window(window), m_subject(subject) {
    registerCommands();
}

void ContextMenu::registerCommands() {
    using Group = Commands::Group;
    using When = Commands::When;
    setObjectName(QStringLiteral("ContextMenu"));
    RunControl& run = m_actions.controller();
    for (Command command : {Command::Start, Command::Next, Command::Stop, Command::Auto,
                            Command::Pause, Command::Copy})
        entry(command);

    // Only this command needs the session, so chooseArray() can use m_session without a check.
    if (m_session)
        m_actions.add(Command::ChooseArray, "aChooseArray", tr("Choose the array…"),
                      {QKeySequence(Qt::CTRL | Qt::Key_D)}, Group::Lesson, When::Running,
                      [this] { chooseArray(); });
    m_actions.add(Command::Compare, "aCompare", tr("Compare sorts…"),
                  {QKeySequence(Qt::CTRL | Qt::Key_K)}, Group::Lesson, When::Running,
                  [this] { showCompare(); });
    // The last function is false at the fast end, where fasterPace() gives back the pace it was
    // handed; Slower does the same at the other end.
    m_actions.add(
        Command::Faster, "aFaster", tr("Faster"), fasterKeys(), Group::Pace, When::Running,
        [this, &run] { setPace(fasterPace(run.pace())); },
        [&run] { return fasterPace(run.pace()) != run.pace(); });
    m_actions.add(
        Command::Slower, "aSlower", tr("Slower"), slowerKeys(), Group::Pace, When::Running,
        [this, &run] { setPace(slowerPace(run.pace())); },
        [&run] { return slowerPace(run.pace()) != run.pace(); });
    m_paces = new QActionGroup(this);
    for (int interval : kPaces) {
        auto* pace = new QAction(paceText(interval), m_paces);
        pace->setObjectName(QStringLiteral("aPace%1").arg(interval));
        pace->setCheckable(true);
        pace->setData(interval);
        // triggered() comes from the user's choice and not from setChecked(), so the ticks set in
        // updatePaces() do not call setPace() again.
        connect(pace, &QAction::triggered, this, [this, interval] { setPace(interval); });
    }

    m_actions.add(Command::Help, "aHelp", tr("Help"), {QKeySequence(Qt::Key_F1)}, Group::Help,
                  When::Running, [this] { showHelp(); });
    m_actions.add(Command::About, "aAbout", tr("About selsort"), {}, Group::Help, When::Running,
                  [this] { showAbout(); });
    m_actions.add(Command::ShowMenu, "aShowMenu", tr("Menu"),
                  {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}, Group::Keys,
                  When::Running, [this] {
                      // Opened from the keyboard, the menu has no mouse position to use. It
                      // appears at the middle of the focused widget, or of the window when nothing
                      // in this window has the focus.
                      QWidget* at = QApplication::focusWidget();
                      if (!at || at->window() != &m_window)
                          at = &m_window;
                      popup(at->mapToGlobal(at->rect().center()));
                  });
    m_window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup(m_window.mapToGlobal(at)); });
    run.whenPaceChanged(this, [this] { updatePaces(); });
    // A command added before the menu exists needs nothing here, since menu() fills it from the
    // full list when it is made.
    connect(&m_actions, &Commands::added, this, [this] {
        if (m_menu)
            fill();
    });
    updatePaces();
}

// Gives the action to show in the menu for a command, or null when the list has none, which
// callers must check. Null is not remembered, so a command registered later is found by the next
// call.
QAction* ContextMenu::entry(Command command) {
    if (const auto known = m_entries.find(command); known != m_entries.end())
        return known->second;
    QAction* action = m_actions.action(command);
    if (!action)
        return nullptr;
    // Named as the action list names them, these show the buttons' captions instead.
    if (action->text() != action->objectName())
        return action;
    // The entry made from a caption is kept in m_entries, so that each refill shows the same one
    // instead of making another.
    const std::pair<Command, std::pair<const char*, QString>> captions[] = {
        {Command::Start, {"menuStart", tr("Start")}},
        {Command::Next, {"menuNext", tr("Next")}},
        {Command::Stop, {"menuStop", tr("Stop")}},
        {Command::Auto, {"menuAuto", tr("Auto")}},
        {Command::Pause, {"menuPause", tr("Pause")}},
        {Command::Copy, {"menuCopy", tr("Copy the listing")}},
    };
    for (const auto& [known, caption] : captions)
        if (known == command)
            return m_entries[command] = menuEntry(this, caption.first, caption.second, action);
    return action;
}

QMenu* ContextMenu::menu() {
    // m_menu and m_speed are made together, and before fill(), which uses both without a check.
    if (!m_menu) {
        m_menu = new QMenu(&m_window);
        m_menu->setObjectName(QStringLiteral("contextMenu"));
        m_speed = new QMenu(tr("Speed"), m_menu);
        m_speed->setObjectName(QStringLiteral("speedMenu"));
        fill();
    }
    return m_menu;
}

void ContextMenu::fill() {
    using Group = Commands::Group;
    // The speed submenu is filled once and then kept, while the main menu is put together anew
    // each time. A pace command added after the first fill does not appear in it.
    if (m_speed->actions().isEmpty()) {
        m_speed->addActions(m_actions.group(Group::Pace));
        m_speed->addSeparator();
        m_speed->addActions(m_paces->actions());
    }
    // Copying the listing goes at the end of the views, though it is looked up by itself and not
    // through their group.
    QList<QAction*> views = m_actions.group(Group::Views);
    if (QAction* copy = entry(Command::Copy))
        views << copy;
    fillMenu(*m_menu, {runEntries(), m_actions.group(Group::Moves),
                       m_actions.group(Group::Lesson) + m_actions.group(Group::Program) +
                           QList<QAction*>{m_speed->menuAction()},
                       views, m_actions.group(Group::Help)});
}

QList<QAction*> ContextMenu::runEntries() {
    QList<QAction*> entries;
    for (Command command :
         {Command::Start, Command::Next, Command::Stop, Command::Auto, Command::Pause})
        if (QAction* run = entry(command))
            entries << run;
    return entries;
}

void ContextMenu::popup(const QPoint& globalPosition) {
    menu()->popup(globalPosition);
}

void ContextMenu::updatePaces() {
    const int interval = m_actions.controller().pace();
    // Compares with the pace the run really has, so a pace that is not in kPaces leaves every
    // entry without a tick.
    for (QAction* pace : m_paces->actions())
        pace->setChecked(pace->data().toInt() == interval);
    m_actions.update();
}

void ContextMenu::setPace(int interval) {
    RunControl& run = m_actions.controller();
    // Choosing the pace already in force changes nothing and announces nothing.
    if (interval == run.pace())
        return;
    run.setPace(interval);
    run.announce(paceAnnouncement(interval));
}

void ContextMenu::chooseArray() {
    if (!m_arrayDialog) {
        m_arrayDialog = new ArrayDialog(&m_window);
        // Connected once, when the dialog is made; connecting at each opening would apply and
        // announce a single choice several times. Cancel does not reach this, so the session keeps
        // its array.
        connect(m_arrayDialog, &QDialog::accepted, this, [this] {
            const std::optional<FiveValues> choice = m_arrayDialog->choice();
            m_session->chooseArray(choice);
            m_session->announce(
                choice ? tr("From the next run on, the array %1 is dealt").arg(valuesText(*choice))
                       : tr("From the next run on, the array is dealt at random"));
        });
    }
    // Returns at once, with the dialog open; the answer comes through accepted(). The session is
    // asked each time, so the dialog shows the array now chosen.
    m_arrayDialog->ask(m_session->session().chosenArray());
}

void ContextMenu::showCompare() {
    const std::optional<FiveValues> chosen =
        m_session ? m_session->session().chosenArray() : std::nullopt;
    // The window is placed only when it is made, so later calls leave it where the user moved it
    // and just pass on the array now chosen. Without a session that is always empty.
    if (!m_compareWindow) {
        m_compareWindow = new CompareWindow(ProcessRandom::instance(), chosen, &m_window);
        placeSideWindow(*m_compareWindow, m_window);
    } else {
        m_compareWindow->setChosenArray(chosen);
    }
    m_compareWindow->show();
    m_compareWindow->raise();
    m_compareWindow->activateWindow();
}

void ContextMenu::showHelp() {
    // While m_helpWindow is set, F1 brings the same window to the front again, even from behind
    // others.
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(&m_window, m_subject);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void ContextMenu::showAbout() {
    showAboutBox(&m_window);
}
