/*
 * Builds the raised panels and the silver headings as plain widgets that belong to the parent
 * passed in.
 */
#include "kit/Panels.h"

#include "platform/Look.h"

#include <QFrame>
#include <QLabel>

QFrame* makePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

QLabel* makeHeading(QWidget* parent, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    setRole(label, QPalette::WindowText, resolveColour(clSilver, label->palette()));
    label->setEnabled(false);
    // The size hint depends on the font, so this has to follow setFont().
    label->resize(label->sizeHint());
    return label;
}
