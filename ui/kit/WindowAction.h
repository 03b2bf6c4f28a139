#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

// A command whose keys work anywhere in the window, whichever control has the focus; the same
// action can then be listed in any menu.
inline QAction* addWindowAction(QWidget& window, QObject* owner, const char* name,
                                const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}
