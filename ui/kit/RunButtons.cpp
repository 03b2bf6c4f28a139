/*
 * Builds the push buttons of a run and keeps each in step with a QAction. A click triggers the
 * action, and a change of the action comes back as the button's enabled state.
 */
#include "kit/RunButtons.h"

#include "platform/Icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

QPushButton* makeRunButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& image, const QString& key, int iconSize) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Left empty, the description would fall back to the tool tip.
    const QString shortcut =
        key.isEmpty() ? QCoreApplication::translate("RunButtons", "no key") : key;
    button->setAccessibleDescription(shortcut);
    // The caption Stop with the key F6 reads "Stop (F6)".
    button->setToolTip(QStringLiteral("%1 (%2)").arg(caption, shortcut));
    button->setIcon(buttonIcon(image));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoDefault(false);
    return button;
}

void enableRunButton(QPushButton& button, bool enabled) {
    if (button.isEnabled() == enabled)
        return;
    // This has to come before setEnabled(), which would itself move the focus on.
    if (!enabled && button.hasFocus())
        button.window()->setFocus(Qt::OtherFocusReason);
    button.setEnabled(enabled);
}

void bindRunButton(QPushButton& button, QAction& action) {
    // The signal below reports later changes only, so the present state is copied first.
    button.setEnabled(action.isEnabled());
    QObject::connect(&button, &QPushButton::clicked, &action, &QAction::trigger);
    // With the button as context, the connection ends when the button is destroyed.
    QObject::connect(&action, &QAction::changed, &button,
                     [&button, &action] { enableRunButton(button, action.isEnabled()); });
}
