/*
 * Makes a menu action for each entry of the catalogue and emits the entry's path when its action
 * is triggered.
 */
#include "editing/ExamplesMenu.h"

#include "Catalogue.h"

ExamplesMenu::ExamplesMenu(QWidget* parent) : QMenu(tr("&Examples"), parent) {
    setObjectName(QStringLiteral("examplesMenu"));
    setToolTipsVisible(true);
    for (const examples::Example& e : examples::catalogue()) {
        QAction* action = addAction(e.titleText());
        action->setObjectName(QStringLiteral("example_") + QLatin1String(e.name));
        action->setToolTip(e.descriptionText());
        action->setStatusTip(e.descriptionText());
        const QString path = e.path();
        // An entry without a path stays listed but greyed out, so the user cannot choose an empty
        // path.
        action->setEnabled(!path.isEmpty());
        connect(action, &QAction::triggered, this, [this, path] { Q_EMIT chosen(path); });
    }
}
