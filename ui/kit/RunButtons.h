#pragma once

#include <QString>

class QAction;
class QPushButton;
class QWidget;

// A run control's button, in either window: its caption, its picture, its key said and shown in
// its tool tip; `key` empty when it has none.
QPushButton* makeRunButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& image, const QString& key, int iconSize);
// Disabled while it has the focus, a button gives the focus to its window: left alone, Qt would
// move it on to the next button in the chain.
void enableRunButton(QPushButton& button, bool enabled);
// The button triggers `action` and is enabled with it.
void bindRunButton(QPushButton& button, QAction& action);
