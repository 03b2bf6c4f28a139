#pragma once

#include <QObject>

#include <vector>

class ArrayDialog;
class HelpWindow;
class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class RunMoves;
class TForm1;

// The window's context menu: every command with its key. The teacher's own commands (the array,
// the pace, help) are window-wide actions made here; the run commands keep their buttons' rules.
class ContextMenu final : public QObject {
    Q_OBJECT

public:
    ContextMenu(TForm1& form, RunMoves& moves);

    // Made when first asked for, so that start-up does not pay for it.
    QMenu* menu();
    // Adds an entry of another view, before Copy the listing.
    void addViewAction(QAction* action);
    void popup(const QPoint& globalPosition);

private:
    QAction* makeAction(const char* name, const QString& text, const QList<QKeySequence>& keys);
    void updateEntries();
    void setPace(int interval);
    void chooseArray();
    void showHelp();
    void showAbout();

    TForm1& m_form;
    RunMoves& m_moves;
    QMenu* m_menu = nullptr;
    QAction* m_start = nullptr;
    QAction* m_next = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_auto = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_chooseArray = nullptr;
    QAction* m_faster = nullptr;
    QAction* m_slower = nullptr;
    QActionGroup* m_paces = nullptr;
    QAction* m_help = nullptr;
    QAction* m_about = nullptr;
    QAction* m_showMenu = nullptr;
    std::vector<QAction*> m_viewActions;
    ArrayDialog* m_arrayDialog = nullptr;
    HelpWindow* m_helpWindow = nullptr;
};
