#pragma once

// The look of the window: its palette and colours here, its fonts and its pictures beside.
#include "Colour.h"
#include "Fonts.h"
#include "Icons.h"

#include <QColor>
#include <QPalette>

class QApplication;

// The look does not follow the desktop's theme: Fusion with a fixed palette.
QPalette selsortPalette();
void applyLook(QApplication& app);

// System colours resolve to palette roles, the rest to their RGB.
QColor resolveColour(Colour colour, const QPalette& palette);
