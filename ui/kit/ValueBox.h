#pragma once

#include "Mark.h"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// A box that shows a value of the run, in either window: its text, and its mark as the colour
// that says it to a sighted student and the words that say it to a screen reader.
namespace valueBox {

// Unknown at first: "?!", unmarked, its digits in `font`.
QLabel* make(QWidget* parent, const QString& name, const QFont& font);

// Qt exposes a label's text only as its name, and a name of our own hides the text: the name
// carries the value, "m[3]: 5".
void showValue(QLabel& box, const QString& name, const QString& text);
void showMark(QLabel& box, Mark mark);
// A listing line: marked, it is the current line.
void showLineMark(QLabel& line, Mark mark);

} // namespace valueBox
