// Checks the pictures in the selsort_resources library as the program will
// use them, plus the Windows icon and the SVG stored beside them.

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// qRgb gives alpha 255, so a comparison with pixel() matches only fully opaque magenta.
const QRgb kMagenta = qRgb(255, 0, 255);

// Alpha is ignored, so a caller that needs an opaque pixel has to check qAlpha as well.
bool isWhitish(QRgb c) {
    return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235;
}

// The channels may lie at most 6 apart: (120, 123, 126) passes, (120, 123, 127) does not.
bool isGrey(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= 6;
}

// The centre (47, 62, 96) is #2f3e60, the fill that scalableIcon looks for in the SVG. Keep the
// two in step.
bool isSlateBlue(QRgb c) {
    return qAbs(qRed(c) - 47) <= 12 && qAbs(qGreen(c) - 62) <= 12 && qAbs(qBlue(c) - 96) <= 12;
}

QString describe(QRgb c) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(qRed(c))
        .arg(qGreen(c))
        .arg(qBlue(c))
        .arg(qAlpha(c));
}

// A failed load only warns and returns a null image. The caller has to notice, by isNull or by
// comparing the size, before it reads pixels.
QImage loadImage(const QString& path) {
    QImage image(path);
    if (image.isNull())
        qWarning("cannot load %s", qPrintable(path));
    return image;
}

QString buttonPath(const QString& name, const QString& suffix) {
    return QStringLiteral(":/images/") + name + suffix;
}

// One arg call fills both %1 places, so 48 gives ":/icons/48x48/io.github.selsort.png".
QString iconPath(int size) {
    return QStringLiteral(":/icons/%1x%1/io.github.selsort.png").arg(size);
}

// The path leads to the source tree on disk, not into the compiled resources. The macro must
// expand to a string literal, because it is joined to "/" by literal concatenation.
QString sourcePath(const char* relative) {
    return QStringLiteral(SELSORT_RESOURCES_SOURCE_DIR "/") + QString::fromLatin1(relative);
}

// Reads a little-endian number of up to four bytes. It starts at the highest byte and shifts down
// to the lowest, so 18 00 00 00 in hex gives 24. The cast to uint8_t keeps a byte of 0x80 or more
// from being sign-extended over the upper bits. The caller makes sure that offset + width lies
// within the array.
std::uint32_t le(const QByteArray& bytes, int offset, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(bytes.at(offset + i));
    return v;
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds; scalableIcon has no partner
// and runs once. The tests share no state, so each loads its own pictures.
class TestImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitmapFile_data();
    void bitmapFile();
    void keyedBadge_data();
    void keyedBadge();
    void badgeColours_data();
    void badgeColours();
    void hiDpiVariant_data();
    void hiDpiVariant();
    void appIcon_data();
    void appIcon();
    void windowsIcon_data();
    void windowsIcon();
    void scalableIcon();

private:
    // Not a slot, so Qt Test does not take it for a test.
    static void addButtonRows();
};

// Shared by the three tests that go through the BMP buttons. Only badgeColours fetches flatBadge,
// which is true for "auto" alone.
void TestImages::addButtonRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("flatBadge");
    QTest::newRow("start") << QStringLiteral("start") << false;
    QTest::newRow("next") << QStringLiteral("next") << false;
    QTest::newRow("stop") << QStringLiteral("stop") << false;
    QTest::newRow("auto") << QStringLiteral("auto") << true;
    QTest::newRow("pause") << QStringLiteral("pause") << false;
}

void TestImages::bitmapFile_data() {
    addButtonRows();
}

// The file itself: a 24-bit BMP, which has no alpha channel to lose.
void TestImages::bitmapFile() {
    QFETCH(QString, name);
    QFile file(buttonPath(name, QStringLiteral(".bmp")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    // The two BMP headers take 14 + 40 bytes. This check has to come before the le calls, which
    // read up to offset 33.
    QVERIFY(bytes.size() >= 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le(bytes, 18, 4), 24u);          // width
    QCOMPARE(le(bytes, 22, 4), 24u);          // height, bottom-up
    QCOMPARE(le(bytes, 28, 2), 24u);          // bits per pixel
    QCOMPARE(le(bytes, 30, 4), 0u);           // uncompressed
    // BMP rows are padded to a multiple of four bytes; 24 * 3 = 72 already is one, so the size is
    // 54 + 1728 = 1782.
    QCOMPARE(bytes.size(), 54 + 24 * 24 * 3); // no padding at 24 pixels a row

    const QImage image = loadImage(file.fileName());
    QCOMPARE(image.size(), QSize(24, 24));
    QVERIFY(!image.hasAlphaChannel());
    // keyedBadge takes its key colour from this same corner, and the fill below starts here.
    QCOMPARE(image.pixel(0, 23), kMagenta);

    // The key colour may only be background: every magenta pixel must be
    // reachable from the bottom-left corner through magenta pixels.
    std::vector<bool> seen(24 * 24, false);
    std::vector<QPoint> todo{QPoint(0, 23)};
    // A pixel is marked when it is queued, not when it is taken off, so none is queued twice and
    // reached counts each one once.
    seen[23 * 24] = true;
    int reached = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++reached;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            // The range checks stand before the lookup in seen, so an outside neighbour is dropped
            // before its index is used.
            if (q.x() < 0 || q.y() < 0 || q.x() >= 24 || q.y() >= 24 || seen[q.y() * 24 + q.x()])
                continue;
            if (image.pixel(q) == kMagenta) {
                seen[q.y() * 24 + q.x()] = true;
                todo.push_back(q);
            }
        }
    }
    int magenta = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x)
            magenta += image.pixel(x, y) == kMagenta;
    }
    // A magenta pixel enclosed by the badge is counted in magenta but not in reached, and makes
    // the two differ.
    QCOMPARE(reached, magenta);
}

void TestImages::keyedBadge_data() {
    addButtonRows();
}

// Keyed the way a button does it, the picture is a round badge.
void TestImages::keyedBadge() {
    QFETCH(QString, name);
    QPixmap pixmap(buttonPath(name, QStringLiteral(".bmp")));
    QVERIFY(!pixmap.isNull());
    // The key is read from the bottom-left pixel instead of being assumed to be magenta.
    const QColor background = pixmap.toImage().pixelColor(0, pixmap.height() - 1);
    // In the default mode, pixels of the given colour become transparent and the rest stay opaque.
    const QBitmap mask = pixmap.createMaskFromColor(background);
    pixmap.setMask(mask);
    const QImage keyed = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);

    for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
        QVERIFY2(qAlpha(keyed.pixel(corner)) == 0, qPrintable(describe(keyed.pixel(corner))));
    // With 24 pixels the centre falls between 11 and 12, so the pixel on either side of it is
    // checked.
    QCOMPARE(qAlpha(keyed.pixel(12, 12)), 255);
    QCOMPARE(qAlpha(keyed.pixel(11, 11)), 255);

    // A disc of radius 11.5 covers about 415 pixels; a square or a shrunken
    // badge would be far off.
    int opaque = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x)
            opaque += qAlpha(keyed.pixel(x, y)) == 255;
    }
    // The limits allow a radius from about 11 to 12; a full square would give 576, a disc of
    // radius 10 about 314.
    QVERIFY2(opaque >= 380 && opaque <= 450, qPrintable(QString::number(opaque)));
}

void TestImages::badgeColours_data() {
    addButtonRows();
}

void TestImages::badgeColours() {
    QFETCH(QString, name);
    QFETCH(bool, flatBadge);
    const QImage image = loadImage(buttonPath(name, QStringLiteral(".bmp")));
    QVERIFY(!image.isNull());

    int white = 0;
    // The symbol is looked for in the middle 12 x 12 pixels, of which at least 12 of 144 must be
    // nearly white.
    for (int y = 6; y < 18; ++y) {
        for (int x = 6; x < 18; ++x)
            white += qRed(image.pixel(x, y)) >= 250 && qGreen(image.pixel(x, y)) >= 250 &&
                     qBlue(image.pixel(x, y)) >= 250;
    }
    QVERIFY2(white >= 12, qPrintable(QString::number(white)));

    // Left of every symbol, and two spots off the diagonal it is shaded along.
    const QRgb side = image.pixel(4, 12);
    const QRgb topLeft = image.pixel(6, 6);
    const QRgb bottomRight = image.pixel(17, 17);
    // Greyness is checked first because the brightness checks below read only the red channel,
    // which stands for all three only in a grey.
    for (QRgb c : {side, topLeft, bottomRight})
        QVERIFY2(isGrey(c), qPrintable(describe(c)));
    if (flatBadge) {
        QVERIFY2(qRed(side) >= 110 && qRed(side) <= 150, qPrintable(describe(side)));
        // A flat badge has exactly the same colour at both spots, not just a similar one.
        QCOMPARE(topLeft, bottomRight);
    } else {
        QVERIFY2(qRed(side) >= 30 && qRed(side) <= 100, qPrintable(describe(side)));
        // A shaded badge is lighter at the top left: red 80 against 65 passes, 80 against 66 does
        // not.
        QVERIFY2(qRed(topLeft) >= qRed(bottomRight) + 15,
                 qPrintable(describe(topLeft) + " vs " + describe(bottomRight)));
    }
}

void TestImages::hiDpiVariant_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    // Five names at two scales give ten rows, with tags such as "start@2x".
    for (const char* name : {"start", "next", "stop", "auto", "pause"}) {
        for (int scale : {2, 3}) {
            QTest::addRow("%s@%dx", name, scale) << QString::fromLatin1(name) << scale;
        }
    }
}

// Same picture as the BMP, only finer.
void TestImages::hiDpiVariant() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    // In the premultiplied format pixel() returns colours already scaled by alpha, so the sums
    // below weight each fine pixel by its coverage. A picture that failed to load stays null
    // through the conversion and fails the size check.
    const QImage image = loadImage(buttonPath(name, QStringLiteral("@%1x.png").arg(scale)))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int size = 24 * scale;
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);

    // Antialiased: the rim of the badge has partly covered pixels.
    int partial = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            partial += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
    }
    QVERIFY2(partial >= 20, qPrintable(QString::number(partial)));

    // Box-filter down to 24 x 24, key like the BMP and compare.
    const QImage bitmap = loadImage(buttonPath(name, QStringLiteral(".bmp")));
    int keyMismatches = 0;
    int colourMismatches = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < scale; ++sy) {
                for (int sx = 0; sx < scale; ++sx) {
                    const QRgb p = image.pixel(x * scale + sx, y * scale + sy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            // The largest sum a block can reach in one channel. At scale 2 it is 1020: four opaque
            // pixels of red 100 sum to 400, and 400 / 1020 * 255 gives back 100, while a becomes
            // 1.
            const double n = scale * scale * 255.0;
            a /= n;
            const QRgb stored = bitmap.pixel(x, y);
            // A keyed pixel must not be covered by more than 75 %, and a drawn one must be covered
            // by at least 25 %. Between these limits the BMP may go either way.
            if (stored == kMagenta) {
                keyMismatches += a > 0.75;
                continue;
            }
            if (a < 0.25) {
                ++keyMismatches;
                continue;
            }
            if (a < 0.99)
                continue; // rim: keyed over the button face, not comparable
            const int dr = qAbs(int(r / n * 255) - qRed(stored));
            const int dg = qAbs(int(g / n * 255) - qGreen(stored));
            const int db = qAbs(int(b / n * 255) - qBlue(stored));
            // A channel may be off by 64 before the pixel counts as different, and three such
            // pixels are still accepted.
            colourMismatches += std::max({dr, dg, db}) > 64;
        }
    }
    QCOMPARE(keyMismatches, 0);
    QVERIFY2(colourMismatches <= 3, qPrintable(QString::number(colourMismatches)));
}

void TestImages::appIcon_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

// A white monitor with a slate-blue screen, found by walking through the
// middle of the picture.
void TestImages::appIcon() {
    QFETCH(int, size);
    const QImage image = loadImage(iconPath(size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    // Down the middle column: frame, then a tall run of screen, then frame.
    const int mx = size / 2;
    // -1 stands for "not found". The check below asks for more than 0, since the frame pixel at
    // top - 1 is read later.
    int top = -1;
    for (int y = 0; y < size && top < 0; ++y) {
        if (isSlateBlue(image.pixel(mx, y)))
            top = y;
    }
    QVERIFY2(top > 0, "no screen in the middle column");
    int bottom = top;
    while (bottom + 1 < size && isSlateBlue(image.pixel(mx, bottom + 1)))
        ++bottom;
    QVERIFY2(bottom - top + 1 >= size / 3, qPrintable(QString::number(bottom - top + 1)));
    // Has to pass before the pixel at bottom + 1 is read.
    QVERIFY(bottom + 1 < size);
    QVERIFY2(isWhitish(image.pixel(mx, top - 1)), qPrintable(describe(image.pixel(mx, top - 1))));
    QVERIFY2(isWhitish(image.pixel(mx, bottom + 1)),
             qPrintable(describe(image.pixel(mx, bottom + 1))));

    // Across the middle of the screen: frame, a wide run of screen, frame.
    const int my = (top + bottom) / 2;
    // The walk ends at column mx at the latest, since row my lies inside the run of screen found
    // there.
    int left = 0;
    while (left < size && !isSlateBlue(image.pixel(left, my)))
        ++left;
    int right = left;
    while (right + 1 < size && isSlateBlue(image.pixel(right + 1, my)))
        ++right;
    QVERIFY2(left > 0 && right + 1 < size, "screen reaches the edge of the icon");
    // Whole-number division: 10 columns at size 16, 170 at size 256.
    QVERIFY2(right - left + 1 >= size * 2 / 3, qPrintable(QString::number(right - left + 1)));
    QVERIFY2(isWhitish(image.pixel(left - 1, my)), qPrintable(describe(image.pixel(left - 1, my))));
    QVERIFY2(isWhitish(image.pixel(right + 1, my)),
             qPrintable(describe(image.pixel(right + 1, my))));
    QCOMPARE(qAlpha(image.pixel(mx, my)), 255);

    // On a stand: below the frame the picture narrows to a neck, then widens
    // again to a foot that is still narrower than the frame.
    auto opaqueWidth = [&](int y) {
        int n = 0;
        for (int x = 0; x < size; ++x)
            n += qAlpha(image.pixel(x, y)) == 255;
        return n;
    };
    const int frameWidth = opaqueWidth(my);
    int neck = -1;
    for (int y = bottom + 1; y < size && neck < 0; ++y) {
        // With a frame 240 wide, a neck has 1 to 79 opaque pixels and a foot 81 to 239. Asking for
        // more than 0 keeps an empty row from passing as the neck.
        if (opaqueWidth(y) > 0 && opaqueWidth(y) < frameWidth / 3)
            neck = y;
    }
    QVERIFY2(neck > 0, "no neck below the frame");
    int foot = -1;
    for (int y = neck + 1; y < size && foot < 0; ++y) {
        if (opaqueWidth(y) > frameWidth / 3 && opaqueWidth(y) < frameWidth)
            foot = y;
    }
    QVERIFY2(foot > 0, "no foot below the neck");
    QVERIFY2(isWhitish(image.pixel(mx, neck)), qPrintable(describe(image.pixel(mx, neck))));
}

void TestImages::windowsIcon_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    int index = 0;
    // The index follows the order of the entries in the .ico file: 0 is 16 pixels, 3 is 48. A size
    // added here also changes the count that windowsIcon expects.
    for (int size : {16, 24, 32, 48})
        QTest::addRow("%dx%d", size, size) << index++ << size;
}

// Each .ico entry holds the same pixels as the PNG of its size.
void TestImages::windowsIcon() {
    QFETCH(int, index);
    QFETCH(int, size);
    QImageReader reader(sourcePath("icons/selsort.ico"), "ico");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.imageCount(), 4);
    QVERIFY(reader.jumpToImage(index));
    // Premultiplying turns fully transparent pixels into zero, so colour hidden under them cannot
    // make equal pictures differ.
    const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(entry.size(), QSize(size, size));
    const QImage png =
        loadImage(iconPath(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(entry == png);
}

// The SVG is the 256-pixel design; its screen and frame must sit where the
// 256-pixel PNG has them.
void TestImages::scalableIcon() {
    QFile file(sourcePath("icons/hicolor/scalable/apps/io.github.selsort.svg"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QRectF screen;
    QRectF frame;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // The first start element must be the svg root; its viewBox makes one SVG unit one pixel
        // of the 256-pixel PNG.
        if (root) {
            QCOMPARE(xml.name(), QStringLiteral("svg"));
            QCOMPARE(a.value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
            root = false;
            continue;
        }
        if (xml.name() != QStringLiteral("rect"))
            continue;
        // A missing attribute reads as 0.
        const QRectF r(a.value(QStringLiteral("x")).toDouble(),
                       a.value(QStringLiteral("y")).toDouble(),
                       a.value(QStringLiteral("width")).toDouble(),
                       a.value(QStringLiteral("height")).toDouble());
        if (a.value(QStringLiteral("fill")) == QStringLiteral("#2f3e60"))
            screen = r;
        // The widest rect counts as the frame; on a tie the earlier one stays.
        if (r.width() > frame.width())
            frame = r;
    }
    // atEnd is also true after a parse error, so the loop alone does not show that the file was
    // read through.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!screen.isEmpty());
    QVERIFY(frame.contains(screen));

    const QImage png = loadImage(iconPath(256)).convertToFormat(QImage::Format_ARGB32);
    const int y = int(screen.center().y());
    // The probes stand two pixels to either side of the screen's edge, clear of a blended edge
    // pixel. QRectF::right is x + width, so it is the edge itself, not the last column inside.
    QVERIFY(isSlateBlue(png.pixel(int(screen.left()) + 2, y)));
    QVERIFY(isSlateBlue(png.pixel(int(screen.right()) - 2, y)));
    QVERIFY(isWhitish(png.pixel(int(screen.left()) - 2, y)));
    QVERIFY(isWhitish(png.pixel(int(screen.right()) + 2, y)));
    QCOMPARE(qAlpha(png.pixel(int(frame.left()) + 1, y)), 255);
    QCOMPARE(qAlpha(png.pixel(int(frame.left()) - 1, y)), 0);
    QCOMPARE(qAlpha(png.pixel(int(frame.right()) - 1, y)), 255);
    QCOMPARE(qAlpha(png.pixel(int(frame.right()) + 1, y)), 0);
}

// QPixmap needs a GUI application, which this main creates.
QTEST_MAIN(TestImages)
#include "tst_images.moc"
