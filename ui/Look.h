#pragma once

#include "Colour.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QApplication;

// The look does not follow the desktop's theme: Fusion with a fixed palette.
QPalette selsortPalette();
void applyLook(QApplication& app);

class QWidget;

// Wine's font folders, where Debian keeps Tahoma out of fontconfig's reach.
QStringList wineFontFolders();

// Makes Tahoma available with the metrics the layout was made with: found through fontconfig
// first, then in the given folders. When neither has it, says so once on standard error and
// returns false; the window then uses a stand-in narrowed by fitFallbackFont.
bool registerFonts();
bool registerFonts(const QStringList& folders);

// Tahoma's font bytes with the flag cleared that makes Qt take the typographic ascent instead of
// the Windows one; other fonts unchanged.
QByteArray withWindowsAscent(QByteArray font);

QFont tahoma(int pixelSize, bool bold = false);

// Without Tahoma, narrows the stand-in of every label of the window alike until each label holds
// its text; with Tahoma it does nothing.
void fitFallbackFont(QWidget* window);

// System colours resolve to palette roles, the rest to their RGB.
QColor resolveColour(Colour colour, const QPalette& palette);

class QIcon;
class QString;
// A button image keyed on the colour of its bottom-left pixel, with sharper variants for HiDPI.
QIcon buttonIcon(const QString& name);
// The program's icon, a monitor on a stand, in every size drawn for it.
QIcon applicationIcon();
