#pragma once

#include "Choices.h"
#include "kit/Commands.h"
#include "side/HelpWindow.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

class ArrayDialog;
class CompareWindow;
class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QWidget;
class RunActions;
class SessionController;

// A window's context menu, drawn from the window's commands: every command with its key. The
// commands both windows share beside the run's (the pace, Compare sorts, help, the menu's own
// keys) are registered here; the run's entries trigger the run's actions, and are enabled with
// them.
class ContextMenu final : public QObject {
    Q_OBJECT

public:
    // The array the Compare window starts from.
    using ChosenArray = std::function<std::optional<FiveValues>()>;

    // The built-in program's window, which also chooses the array its runs deal.
    ContextMenu(SessionController& controller, RunActions& actions, QWidget& window);
    // Any window of a run, with help on `subject`.
    ContextMenu(RunActions& actions, QWidget& window, HelpWindow::Subject subject);

    // Made when first asked for, so that start-up does not pay for it; drawn again when a command
    // joins the window's.
    QMenu* menu();
    // The paces to choose from, one checked, for other menus to list.
    QActionGroup* paces() const { return m_paces; }
    // The entry of a command for a menu: the command itself, or one that shows the command's key
    // beside the caption where the command's own text is its name.
    QAction* entry(Command command);
    // The entries of Start, Next, Stop, Auto and Pause.
    QList<QAction*> runEntries();
    void popup(const QPoint& globalPosition);

private:
    void registerCommands();
    void fill();
    void updatePaces();
    void setPace(int interval);
    void chooseArray();
    void showCompare();
    void showHelp();
    void showAbout();

    RunActions& m_actions;
    QWidget& m_window;
    SessionController* m_session = nullptr;
    HelpWindow::Subject m_subject = HelpWindow::Subject::BuiltIn;
    QMenu* m_menu = nullptr;
    QMenu* m_speed = nullptr;
    QActionGroup* m_paces = nullptr;
    std::map<Command, QAction*> m_entries;
    ArrayDialog* m_arrayDialog = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    CompareWindow* m_compareWindow = nullptr;
};
