#pragma once
// What Qt and fontconfig serve for Tahoma, for the tests of how it is found.

#include "platform/Fonts.h"

#include <QRawFont>
#include <QStringList>
#include <QTest>

#include <fontconfig/fontconfig.h>

// What Qt draws Tahoma with, at each weight, has the flag cleared.
inline void checkServedWithWindowsAscent() {
    for (bool bold : {false, true}) {
        const QRawFont raw = QRawFont::fromFont(tahoma(21, bold));
        QCOMPARE(raw.familyName(), QStringLiteral("Tahoma"));
        QCOMPARE(raw.weight() >= QFont::Bold, bold);
        const QByteArray os2 = raw.fontTable("OS/2");
        QVERIFY(os2.size() >= 64);
        QCOMPARE(quint8(os2[63]) & 0x80, 0);
    }
}

// The files fontconfig has for Tahoma, sorted.
inline QStringList fontconfigTahomaFiles() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Tahoma"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files << QString::fromUtf8(reinterpret_cast<const char*>(file));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.sort();
    return files;
}
