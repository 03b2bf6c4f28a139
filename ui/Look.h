#pragma once

#include "Colour.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;

// The look does not follow the desktop's theme: Fusion with a fixed palette.
QPalette selsortPalette();
void applyLook(QApplication& app);

// Makes Tahoma available where Debian keeps it out of fontconfig's reach; quiet when absent.
void registerFonts();

QFont tahoma(int pixelSize, bool bold = false);

// System colours resolve to palette roles, the rest to their RGB.
QColor resolveColour(Colour colour, const QPalette& palette);

class QIcon;
class QString;
// A button image keyed on the colour of its bottom-left pixel, with sharper variants for HiDPI.
QIcon buttonIcon(const QString& name);
// The program's icon, a monitor on a stand, in every size drawn for it.
QIcon applicationIcon();
