/*
 * Shows a run's values and marks on plain QLabels. make gives a label its unknown text and
 * unmarked colour; from then on showValue touches just the text and accessible name, and the two
 * mark functions just the Window colour and accessible description, so value and mark can be
 * updated in either order.
 */
#include "kit/ValueBox.h"

#include "Demonstration.h"
#include "a11y/Narration.h"
#include "kit/MarkColours.h"
#include "kit/QtText.h"
#include "platform/Look.h"

#include <QCoreApplication>
#include <QLabel>

namespace valueBox {

QLabel* make(QWidget* parent, const QString& name, const QFont& font) {
    auto* box = new QLabel(toQt(kUnknown), parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A child label leaves its Window colour unpainted unless this is on, and the mark colours
    // would not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, resolveColour(clMaroon, palette));
    palette.setColor(QPalette::All, QPalette::Window,
                     resolveColour(boxColour(Mark::None), palette));
    box->setPalette(palette);
    return box;
}

void showValue(QLabel& box, const QString& name, const QString& text) {
    if (box.text() != text)
        box.setText(text);
    const QString named = name + QStringLiteral(": ") + box.text();
    // Compared apart from the text: the same value under a new name still needs a new accessible
    // name.
    if (box.accessibleName() != named)
        box.setAccessibleName(named);
}

void showMark(QLabel& box, Mark mark) {
    setRole(&box, QPalette::Window, resolveColour(boxColour(mark), box.palette()));
    box.setAccessibleDescription(Narration::markRole(mark));
}

void showLineMark(QLabel& line, Mark mark) {
    setRole(&line, QPalette::Window, resolveColour(lineColour(mark), line.palette()));
    line.setAccessibleDescription(mark == Mark::Assigned
                                      ? QCoreApplication::translate("ValueBox", "current line")
                                      : QString());
}

} // namespace valueBox
