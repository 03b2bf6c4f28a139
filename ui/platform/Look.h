#pragma once

// The look of the window: its palette and colours here, its fonts and its pictures beside.
#include "Colour.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"

#include <QColor>
#include <QPalette>

class QApplication;
class QWidget;

// The look does not follow the desktop's theme: Fusion with a fixed palette.
QPalette selsortPalette();
void applyLook(QApplication& app);

// System colours resolve to palette roles, the rest to their RGB.
QColor resolveColour(Colour colour, const QPalette& palette);
// Gives one role of a widget's palette a colour in every colour group.
void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
