#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The raised panel both windows group their parts in, as the built-in program's window has them.
QFrame* makePanel(QWidget* parent, const QString& name);

// A heading: a disabled label whose text stays silver, as with the desktop's visual styles on,
// sized to its text.
QLabel* makeHeading(QWidget* parent, const QString& text, const QFont& font);
