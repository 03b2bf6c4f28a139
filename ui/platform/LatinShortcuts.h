#pragma once

#include <QtGlobal>

class QCoreApplication;

// Letter shortcuts (Ctrl+C and every other that the program gains) work by the key's place when
// the active keyboard layout has no Latin letters: with a Russian-only layout the C key gives a
// Cyrillic letter and Qt matches no shortcut, where Windows, whose key codes follow the US places,
// would. Layouts that do have Latin letters are left alone, whatever their order of keys.
void installLatinShortcuts(QCoreApplication& app);

// The Latin letter (Qt::Key_A .. Qt::Key_Z) on the key with this XKB key code in the US layout,
// or 0 for a key that has none.
int latinKeyAt(quint32 keycode);
