#pragma once

#include <QByteArray>
#include <QFont>
#include <QStringList>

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
