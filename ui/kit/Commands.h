#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// Every command a window offers, by one name each.
enum class Command {
    Start,
    Next,
    Stop,
    Auto,
    Pause,
    Back,
    Forward,
    GoTo,
    RunAhead,
    ChooseArray,
    Compare,
    Open,
    New,
    Examples,
    Recent,
    BuiltIn,
    Edit,
    Save,
    SaveAs,
    FromTemplate,
    RunText,
    Close,
    Faster,
    Slower,
    Questions,
    Trace,
    Follow,
    SayState,
    Arrange,
    ListingUp,
    ListingDown,
    ListingTop,
    ListingEnd,
    Copy,
    Help,
    About,
    ShowMenu,
    ZoomIn,
    ZoomOut,
    ZoomReset,
};

// A window's commands, each registered once with its name, its keys, the menu group it is listed
// in and the rule that enables it; menus are drawn from it and every window that is to take the
// keys (the window, its side windows) attaches to it instead of copying actions. A key is one
// command's: registering a key already taken is refused. While the window edits its program the
// commands of the run are set aside in every window attached, so that their keys type.
class Commands : public QObject {
    Q_OBJECT

public:
    enum class Group { Run, Moves, Lesson, Program, Pace, Views, Copy, Help, Edit, Window, Keys };
    // When a command's keys work: always, while the run is shown, or while the program is edited
    // (those keys are the editor's own, registered here only so that no other command takes them).
    enum class When { Always, Running, Editing };

    explicit Commands(QObject* parent = nullptr);

    // Registers an action made elsewhere, with its keys; null, and nothing registered, when the
    // command is registered already or one of its keys is another's at the same time.
    QAction* add(Command command, QAction* action, Group group, When when = When::Running,
                 std::function<bool()> enabled = {});
    // Makes and registers an action owned by the registry: window-wide keys, `run` when triggered.
    QAction* add(Command command, const char* name, const QString& text,
                 const QList<QKeySequence>& keys, Group group, When when, std::function<void()> run,
                 std::function<bool()> enabled = {});

    // Null when not registered.
    QAction* action(Command command) const;
    // The group's actions in the order they were registered.
    QList<QAction*> group(Group group) const;
    // The command whose key `key` is at this moment, if any.
    QAction* actionOfKey(const QKeySequence& key) const;

    // The keys work in `window` too, whichever control has the focus there, as long as both live.
    void attach(QWidget& window);
    // The registry `window` was first attached to; one of its own when it has none.
    static Commands& of(QWidget& window);
    void setEditing(bool editing);
    bool editing() const { return m_editing; }
    // Asks every enabling rule again.
    void update();

Q_SIGNALS:
    // A command was registered, for menus already drawn.
    void added(Command command);

private:
    struct Entry {
        Command command;
        QPointer<QAction> action;
        Group group;
        When when;
        std::function<bool()> enabled;
    };
    bool keysWork(const Entry& entry) const;
    bool keyTaken(const QList<QKeySequence>& keys, When when) const;

    std::vector<Entry> m_entries;
    QList<QPointer<QWidget>> m_windows;
    bool m_editing = false;
};

// An entry for a menu that triggers `command` and shows its key without claiming it: the key
// stays the command's own, and the entry is enabled exactly when the command is.
QAction* menuEntry(QObject* parent, const char* name, const QString& text, QAction* command);

// Lists `sections` in `menu` in place of what it listed, a separator between two that are not
// empty.
void fillMenu(QMenu& menu, const QList<QList<QAction*>>& sections);
