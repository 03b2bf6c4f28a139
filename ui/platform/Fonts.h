#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

#include <future>

class QWidget;

// Wine's font folders, where Debian keeps Tahoma out of fontconfig's reach.
QStringList wineFontFolders();

// Where Tahoma is: what fontconfig has of it, else the first of the folders that has each weight,
// and whether copies of those files with the Windows ascent now serve through fontconfig. Found
// with no application object, on any thread, while nothing else uses fontconfig.
struct TahomaFiles {
    QString regular;
    QString bold;
    // Whether fontconfig has each file itself.
    bool knownRegular = false;
    bool knownBold = false;
    bool copied = false;
    // Where Wine's files were looked for.
    QStringList folders;
};
TahomaFiles findTahoma(const QStringList& folders);

// fontconfig reads its configuration and caches when it is first used, about a quarter of
// start-up, none of it needing Qt. findTahoma() on a thread of its own, begun before the
// application object is made, runs while Qt connects to the display.
std::future<TahomaFiles> findTahomaAhead(const QStringList& folders = wineFontFolders());

// Makes Tahoma available with the metrics the layout was made with: found through fontconfig
// first, then in the given folders. When neither has it, says so once on standard error and
// returns false; the window then uses a stand-in narrowed by fitFallbackFont. With what
// findTahomaAhead() finds, once it has.
bool registerFonts(std::future<TahomaFiles>& found);
bool registerFonts(const QStringList& folders);
bool registerFonts();

// Tahoma's font bytes with the flag cleared that makes Qt take the typographic ascent instead of
// the Windows one; other fonts unchanged.
QByteArray withWindowsAscent(QByteArray font);

QFont tahoma(int pixelSize, bool bold = false);

// Without Tahoma, narrows the stand-in of every label of the window alike until each label holds
// its text; with Tahoma it does nothing.
void fitFallbackFont(QWidget* window);
