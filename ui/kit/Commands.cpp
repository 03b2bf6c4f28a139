/*
 * Keeps a list of entries, each an action with its group, the time its keys work and an optional
 * enabling rule. A window takes an action's keys by having the action added to it, so registering,
 * attaching and switching to or from editing all come down to adding or removing actions on the
 * attached windows. A static map leads from a window to its registry. Enabling rules are asked at
 * registration and then only in update(), so a change in what they read shows after the next
 * update().
 */
#include "kit/Commands.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

// Each window's own registry, so that code given only a window (a side window, the opener)
// registers where that window's menus are drawn from.
QHash<const QWidget*, QPointer<Commands>>& registries() {
    static QHash<const QWidget*, QPointer<Commands>> map;
    return map;
}

// Two commands may share a key only if their times never meet: Running and Editing do not overlap,
// while Always overlaps all three.
bool overlap(Commands::When a, Commands::When b) {
    return a == b || a == Commands::When::Always || b == Commands::When::Always;
}

} // namespace

Commands::Commands(QObject* parent) : QObject(parent) {}

QAction* Commands::add(Command command, QAction* action, Group group, When when,
                       std::function<bool()> enabled) {
    // Checked before anything is stored, so a refusal leaves the entries and the windows as they
    // were. `this->` is needed because the parameter hides the method of the same name.
    if (!action || this->action(command) || keyTaken(action->shortcuts(), when))
        return nullptr;
    m_entries.push_back({command, action, group, when, std::move(enabled)});
    const Entry& entry = m_entries.back();
    // While editing, a Running command is stored but put on no window; setEditing(false) adds it
    // later.
    if (keysWork(entry))
        for (QWidget* window : std::as_const(m_windows))
            if (window)
                window->addAction(action);
    if (entry.enabled)
        action->setEnabled(entry.enabled());
    Q_EMIT added(command);
    return action;
}

QAction* Commands::add(Command command, const char* name, const QString& text,
                       const QList<QKeySequence>& keys, Group group, When when,
                       std::function<void()> run, std::function<bool()> enabled) {
    // The same test as in the other add(), made first so that a refused command leaves no unused
    // action behind as a child of the registry.
    if (action(command) || keyTaken(keys, when))
        return nullptr;
    auto* made = new QAction(text, this);
    made->setObjectName(QLatin1String(name));
    made->setShortcuts(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    connect(made, &QAction::triggered, this, std::move(run));
    return add(command, made, group, when, std::move(enabled));
}

QAction* Commands::action(Command command) const {
    for (const Entry& entry : m_entries)
        if (entry.command == command)
            return entry.action;
    return nullptr;
}

QList<QAction*> Commands::group(Group group) const {
    std::vector<const Entry*> members;
    for (const Entry& entry : m_entries)
        if (entry.group == group && entry.action)
            members.push_back(&entry);
    // In the order of the names, whenever each was registered: menus read alike in every window.
    std::stable_sort(members.begin(), members.end(),
                     [](const Entry* a, const Entry* b) { return a->command < b->command; });
    // Sorted as pointers into m_entries, which must not grow until the actions are copied out.
    QList<QAction*> actions;
    for (const Entry* entry : members)
        actions << entry->action;
    return actions;
}

// Unlike keyTaken(), this asks about the present state: a Running command's key finds nothing
// while the program is edited, and an Editing key is never found here.
QAction* Commands::actionOfKey(const QKeySequence& key) const {
    for (const Entry& entry : m_entries)
        if (entry.action && keysWork(entry) && entry.action->shortcuts().contains(key))
            return entry.action;
    return nullptr;
}

bool Commands::keyTaken(const QList<QKeySequence>& keys, When when) const {
    for (const Entry& entry : m_entries)
        if (entry.action && overlap(entry.when, when))
            for (const QKeySequence& key : keys)
                if (!key.isEmpty() && entry.action->shortcuts().contains(key))
                    return true;
    return false;
}

bool Commands::keysWork(const Entry& entry) const {
    switch (entry.when) {
    case When::Always:
        return true;
    case When::Running:
        return !m_editing;
    case When::Editing:
        // The editor's keys are the editor's widget's, where its maker put them.
        return false;
    }
    return false;
}

// Attaching twice changes nothing. A window attached during editing gets only the Always commands
// at first, and the Running ones when editing ends.
void Commands::attach(QWidget& window) {
    if (m_windows.contains(&window))
        return;
    m_windows << &window;
    // The first live registry keeps the window: a side window attached to a second one still gives
    // the first from of().
    if (!registries().value(&window)) {
        registries().insert(&window, this);
        // The key is captured as a bare pointer because the window is already being destroyed when
        // this runs; it is only looked up, never followed.
        connect(&window, &QObject::destroyed, this,
                [key = static_cast<const QWidget*>(&window)] { registries().remove(key); });
    }
    for (const Entry& entry : m_entries)
        if (entry.action && keysWork(entry))
            window.addAction(entry.action);
}

Commands& Commands::of(QWidget& window) {
    if (Commands* known = registries().value(&window))
        return *known;
    // Made as a child of the window, so it lives no longer than the window does; attach() enters
    // it in the map, and the next call finds it.
    auto* made = new Commands(&window);
    made->attach(window);
    return *made;
}

void Commands::setEditing(bool editing) {
    // Without a change there is nothing to move; the loop below touches only Running commands,
    // since the keys of the others do not depend on the mode.
    if (editing == m_editing)
        return;
    m_editing = editing;
    for (const Entry& entry : m_entries) {
        if (!entry.action || entry.when != When::Running)
            continue;
        for (QWidget* window : std::as_const(m_windows)) {
            if (!window)
                continue;
            if (editing)
                window->removeAction(entry.action);
            else
                window->addAction(entry.action);
        }
    }
}

void Commands::update() {
    for (const Entry& entry : m_entries)
        if (entry.action && entry.enabled)
            entry.action->setEnabled(entry.enabled());
}

QAction* menuEntry(QObject* parent, const char* name, const QString& text, QAction* command) {
    // Qt shows what follows a tab in a menu text in the shortcut column, so "Open" with Ctrl+O
    // becomes "Open", tab, "Ctrl+O", with no shortcut set on the entry itself.
    const QString key = command->shortcut().toString(QKeySequence::PortableText);
    auto* entry = new QAction(key.isEmpty() ? text : text + u'\t' + key, parent);
    entry->setObjectName(QLatin1String(name));
    entry->setEnabled(command->isEnabled());
    QObject::connect(entry, &QAction::triggered, command, &QAction::trigger);
    // The entry is the connection's context, so the link ends with the entry and the lambda never
    // meets a deleted one.
    QObject::connect(command, &QAction::changed, entry,
                     [entry, command] { entry->setEnabled(command->isEnabled()); });
    return entry;
}

void fillMenu(QMenu& menu, const QList<QList<QAction*>>& sections) {
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        // Only separators the menu itself made are deleted; the other actions belong to someone
        // else and may be listed again.
        if (action->isSeparator() && action->parent() == &menu)
            delete action;
    }
    // Counts filled sections only: with sections A, empty, B there is one separator, between A and
    // B.
    bool first = true;
    for (const QList<QAction*>& section : sections) {
        if (section.isEmpty())
            continue;
        if (!first)
            menu.addSeparator();
        first = false;
        menu.addActions(section);
    }
}
