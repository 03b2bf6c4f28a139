#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef SELSORT_HAVE_FONTCONFIG
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

quint16 readU16(const QByteArray& data, qsizetype at) {
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

quint32 readU32(const QByteArray& data, qsizetype at) {
    return (quint32(readU16(data, at)) << 16) | readU16(data, at + 2);
}

void writeU16(QByteArray& data, qsizetype at, quint16 value) {
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xff);
}

void writeU32(QByteArray& data, qsizetype at, quint32 value) {
    writeU16(data, at, quint16(value >> 16));
    writeU16(data, at + 2, quint16(value & 0xffff));
}

// A TrueType checksum: the sum of big-endian 32-bit words, the last one padded with zeros.
// The whole words in a loop without branches: a whole font file is summed each time a copy of it
// is made.
quint32 checksum(const QByteArray& data, qsizetype offset, qsizetype length) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype end = offset + length;
    const qsizetype whole =
        offset + std::max<qsizetype>(0, std::min(end, data.size()) - offset) / 4 * 4;
    quint32 sum = 0;
    for (qsizetype at = offset; at < whole; at += 4)
        sum += qFromBigEndian<quint32>(bytes + at);
    for (qsizetype at = whole; at < end; at += 4) {
        quint32 word = 0;
        for (qsizetype i = 0; i < 4; ++i)
            word = (word << 8) | (at + i < data.size() ? bytes[at + i] : 0u);
        sum += word;
    }
    return sum;
}

bool s_tahomaMissing = false;

// The files fontconfig has for Tahoma itself, regular and bold; empty where it has none and would
// only offer a substitute.
struct FontconfigFiles {
    QString regular;
    QString bold;
};

#ifdef SELSORT_HAVE_FONTCONFIG
// One listing of the family for both weights: a match for each would run
// fontconfig's substitution twice at start-up. Of each weight, the upright face nearest to it.
FontconfigFiles fontconfigTahoma() {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Tahoma"));
    FcObjectSet* objects = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FontconfigFiles files;
    int regularDistance = 0;
    int boldDistance = 0;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcChar8* path = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        if (slant != FC_SLANT_ROMAN)
            continue;
        const bool bold = weight >= FC_WEIGHT_BOLD;
        const int distance = std::abs(weight - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
        QString& file = bold ? files.bold : files.regular;
        int& nearest = bold ? boldDistance : regularDistance;
        if (file.isEmpty() || distance < nearest) {
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
            nearest = distance;
        }
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    return files;
}
#else
FontconfigFiles fontconfigTahoma() {
    return {};
}
#endif

// The layout was made on Windows, which draws a label's text from the font's Windows ascent
// (usWinAscent), so the internal leading sits above the letters and the listing's 4-5 px overlaps
// fall into it. Wine's Tahoma sets USE_TYPO_METRICS, and Qt then takes the much smaller
// typographic ascent: the letters move up under the line drawn above. Without the flag Qt takes
// the hhea values, equal to the Windows ones in Wine's files (FreeType rounds them up, so the text
// may sit one pixel lower than on Windows, still inside the leading).
// Clears that flag, keeping both checksums right; whether it was set.
bool clearTypoMetrics(QByteArray& font) {
    // OS/2 fsSelection bit 7: USE_TYPO_METRICS.
    constexpr quint16 kUseTypoMetrics = 1u << 7;
    if (font.size() < 12)
        return false;
    const int tables = readU16(font, 4);
    qsizetype os2 = -1;
    qsizetype head = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > font.size())
            return false;
        const QByteArray tag = font.mid(record, 4);
        if (tag == "OS/2")
            os2 = record;
        else if (tag == "head")
            head = record;
    }
    if (os2 < 0)
        return false;
    const qsizetype offset = readU32(font, os2 + 8);
    const qsizetype length = readU32(font, os2 + 12);
    if (length < 64 || offset + length > font.size())
        return false;
    const quint16 selection = readU16(font, offset + 62);
    if (!(selection & kUseTypoMetrics))
        return false;
    writeU16(font, offset + 62, selection & ~kUseTypoMetrics);
    writeU32(font, os2 + 4, checksum(font, offset, length));
    // Keep the file's own checksum right too, for any reader that checks it.
    if (head >= 0) {
        const qsizetype adjustment = qsizetype(readU32(font, head + 8)) + 8;
        if (adjustment + 4 <= font.size()) {
            writeU32(font, adjustment, 0);
            writeU32(font, adjustment, 0xB1B0AFBAu - checksum(font, 0, font.size()));
        }
    }
    return true;
}

// A weight's file: fontconfig's own, else the first of the folders that has it; empty if none.
QString tahomaFile(bool bold, const QString& known, const QStringList& folders) {
    if (!known.isEmpty())
        return known;
    for (const QString& folder : folders) {
        const QString candidate =
            folder + (bold ? QLatin1String("/tahomabd.ttf") : QLatin1String("/tahoma.ttf"));
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

// Registers one Tahoma file from memory; true if it is now available with the Windows ascent.
// `known` says whether fontconfig already has the file.
bool registerTahoma(const QString& file, bool known) {
    QFile font(file);
    if (file.isEmpty() || !font.open(QIODevice::ReadOnly))
        return false;
    // Patched in place: the file's only copy, neither duplicated nor compared with the original.
    QByteArray data = font.readAll();
    const bool patched = clearTypoMetrics(data);
    // fontconfig's own file, when it already has the Windows ascent, serves as it is.
    if (known && !patched)
        return true;
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

#ifdef SELSORT_HAVE_FONTCONFIG
// The copy of `file` at `copy`, made unless one of the same size and time is already there. Made
// in `staging` and moved into place whole: fontconfig, reading the folder, never sees half a font.
bool keepCopy(const QString& file, const QString& copy, const QString& staging) {
    struct stat original {};
    struct stat kept {};
    if (::stat(QFile::encodeName(file).constData(), &original) != 0)
        return false;
    const QByteArray copyName = QFile::encodeName(copy);
    // Whole seconds: not every file system keeps the nanoseconds it was given.
    if (::stat(copyName.constData(), &kept) == 0 && S_ISREG(kept.st_mode) &&
        kept.st_size == original.st_size && kept.st_mtim.tv_sec == original.st_mtim.tv_sec)
        return true;
    QFile font(file);
    if (!font.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = font.readAll();
    if (data.size() != original.st_size)
        return false;
    clearTypoMetrics(data);
    QTemporaryFile made(staging + QLatin1String("/font-XXXXXX"));
    if (!made.open() || made.write(data) != data.size() || !made.flush() ||
        ::fsync(made.handle()) != 0)
        return false;
    // The original's time marks the copy as made from it: a newer Wine's file is copied again.
    const struct timespec times[2] = {original.st_atim, original.st_mtim};
    if (::futimens(made.handle(), times) != 0 ||
        ::rename(QFile::encodeName(made.fileName()).constData(), copyName.constData()) != 0)
        return false;
    made.setAutoRemove(false);
    return true;
}

// A font added from memory is read whole at every start, its coverage of every language worked
// out anew. One in a folder is read once: fontconfig keeps what it found in its cache and, while
// the folder is unchanged, takes it from there. So Wine's files, which fontconfig does not have,
// are copied with the Windows ascent into a folder of our own, once.
//
// Tahoma from those copies; false if that could not be done, the files then to be
// added from memory. Only when fontconfig has no Tahoma, which would compete with the copies.
// Needs no application object.
bool addCopies(const QString& regular, const QString& bold) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return false;
    const QString staging = cache + QLatin1String("/selsort");
    const QString folder = staging + QLatin1String("/fonts");
    if (!QDir().mkpath(folder))
        return false;
    const QString regularCopy = folder + QLatin1String("/tahoma.ttf");
    const QString boldCopy = folder + QLatin1String("/tahomabd.ttf");
    if (!keepCopy(regular, regularCopy, staging))
        return false;
    if (bold.isEmpty())
        QFile::remove(boldCopy);
    else if (!keepCopy(bold, boldCopy, staging))
        return false;
    return FcConfigAppFontAddDir(
        nullptr, reinterpret_cast<const FcChar8*>(QFile::encodeName(folder).constData()));
}
#else
bool addCopies(const QString&, const QString&) {
    return false;
}
#endif

} // namespace

QStringList wineFontFolders() {
    return {QStringLiteral("/usr/share/wine/fonts"), QStringLiteral("/usr/lib/wine/fonts"),
            QStringLiteral("/opt/wine-stable/share/wine/fonts")};
}

QByteArray withWindowsAscent(QByteArray font) {
    clearTypoMetrics(font);
    return font;
}

TahomaFiles findTahoma(const QStringList& folders) {
    const FontconfigFiles known = fontconfigTahoma();
    TahomaFiles found;
    found.folders = folders;
    found.knownRegular = !known.regular.isEmpty();
    found.knownBold = !known.bold.isEmpty();
    found.regular = tahomaFile(false, known.regular, folders);
    found.bold = tahomaFile(true, known.bold, folders);
    found.copied = !found.knownRegular && !found.knownBold && !found.regular.isEmpty() &&
                   addCopies(found.regular, found.bold);
    return found;
}

std::future<TahomaFiles> findTahomaAhead(const QStringList& folders) {
    return std::async(std::launch::async, [folders] { return findTahoma(folders); });
}

namespace {

bool registerFound(const TahomaFiles& found) {
    // Qt reads fontconfig's fonts once: if it already had, it does not see the copies.
    const bool copied =
        found.copied && QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    const bool regular = copied || registerTahoma(found.regular, found.knownRegular);
    // Without the bold file Qt emboldens the regular one.
    if (!copied)
        registerTahoma(found.bold, found.knownBold);
    s_tahomaMissing = !regular;
    static bool told = false;
    if (s_tahomaMissing && !told) {
        told = true;
        const QString family = QFontInfo(tahoma(21)).family();
        const QString where = found.folders.join(QLatin1String(", "));
        // A platform without a font database (minimal) names no family at all.
        const QString message =
            family.isEmpty()
                ? QCoreApplication::translate(
                      "Look", "Tahoma was found neither through fontconfig nor in %1: install the "
                              "fonts-wine package. Using the platform's default font, narrowed to "
                              "fit, instead.")
                      .arg(where)
                : QCoreApplication::translate(
                      "Look", "Tahoma was found neither through fontconfig nor in %1: install the "
                              "fonts-wine package. Using %2, narrowed to fit, instead.")
                      .arg(where, family);
        qWarning("%s", qPrintable(message));
    }
    return regular;
}

} // namespace

bool registerFonts(std::future<TahomaFiles>& found) {
    return registerFound(found.get());
}

bool registerFonts(const QStringList& folders) {
    return registerFound(findTahoma(folders));
}

bool registerFonts() {
    return registerFonts(wineFontFolders());
}

QFont tahoma(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void fitFallbackFont(QWidget* window) {
    if (!s_tahomaMissing)
        return;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    const auto widest = [](const QFont& font, const QString& text) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString& line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    // The narrowest stretch, in percent, at which every label holds its text.
    int stretch = 100;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        const int room = label->contentsRect().width();
        QFont font = label->font();
        while (stretch > 50) {
            font.setStretch(stretch);
            if (widest(font, label->text()) <= room)
                break;
            --stretch;
        }
    }
    if (stretch == 100)
        return;
    for (QWidget* widget : std::as_const(widgets)) {
        if (!widget->testAttribute(Qt::WA_SetFont) && widget != window)
            continue;
        QFont font = widget->font();
        font.setStretch(stretch);
        widget->setFont(font);
    }
}
