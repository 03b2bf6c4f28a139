#pragma once

#include <QObject>

#include <vector>

class ArrayDialog;
class CompareWindow;
class HelpWindow;
class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QWidget;
class RunActions;
class SessionController;

// A window's context menu: every command with its key. The teacher's own commands (the array,
// the pace, help) are window-wide actions made here; the run's entries trigger the run's actions,
// and are enabled with them.
class ContextMenu final : public QObject {
    Q_OBJECT

public:
    // copy: the window's own Copy the listing.
    ContextMenu(SessionController& controller, RunActions& actions, QWidget& window, QAction* copy);

    // Made when first asked for, so that start-up does not pay for it.
    QMenu* menu();
    // Adds an entry of another view, before Copy the listing.
    void addViewAction(QAction* action);
    void popup(const QPoint& globalPosition);

private:
    QAction* makeAction(const char* name, const QString& text, const QList<QKeySequence>& keys);
    void updatePaces();
    void setPace(int interval);
    void chooseArray();
    void showCompare();
    void showHelp();
    void showAbout();

    SessionController& m_controller;
    RunActions& m_actions;
    QWidget& m_window;
    QMenu* m_menu = nullptr;
    QAction* m_start = nullptr;
    QAction* m_next = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_auto = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_chooseArray = nullptr;
    QAction* m_compare = nullptr;
    QAction* m_faster = nullptr;
    QAction* m_slower = nullptr;
    QActionGroup* m_paces = nullptr;
    QAction* m_help = nullptr;
    QAction* m_about = nullptr;
    QAction* m_showMenu = nullptr;
    std::vector<QAction*> m_viewActions;
    ArrayDialog* m_arrayDialog = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    CompareWindow* m_compareWindow = nullptr;
};
