/*
 * Checks that the window grows cleanly with the scale factor: same layout in logical pixels, more
 * device pixels, and sharp text and pictures. init() makes a new window for each test and data
 * row, and the tests grab it or its widgets as images to examine single pixels. The expected
 * factor comes from the environment, which Qt reads when the application starts, so one process
 * can test one factor only.
 */
#include "../support/Fakes.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

// Run once per scale factor, set through QT_SCALE_FACTOR by the test registration.
class TestHiDpi : public QObject {
    Q_OBJECT

public:
    TestHiDpi() {
        applyLook(*qApp);
        registerFonts();
    }

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }
    void scalesUniformly();
    void coloursLandWhereScaled();
    void buttonImagesFromSharperPictures_data();
    void buttonImagesFromSharperPictures();
    void textIsRenderedAtDeviceResolution();
    void listingInkIsNeverCovered_data();
    void listingInkIsNeverCovered();

private:
    qreal scale() const { return m_form->devicePixelRatioF(); }
    // Turns a logical point of the window into a pixel of a grabbed image. At a factor of 1.5 the
    // logical x of 365 becomes 547.5 and is rounded to 548.
    QPoint device(QPoint logical) const {
        return {int(std::lround(logical.x() * scale())), int(std::lround(logical.y() * scale()))};
    }

    // Declared before the window, which holds its address, so that it is destroyed last.
    ScriptedRandom m_random;
    std::unique_ptr<TForm1> m_form;
};

void TestHiDpi::init() {
    // Clears what an earlier test left undealt, so that the first cell gets 3 again.
    m_random.values.clear();
    m_random.deal({3, 5, 2, 4, 4});
    m_form = std::make_unique<TForm1>(nullptr, &m_random);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestHiDpi::scalesUniformly() {
    // Without the variable the factor is 1, so the test also runs on its own.
    const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(scale(), expected);
    // The layout stays in logical pixels; only the device pixels grow.
    QCOMPARE(m_form->size(), QSize(802, 634));
    QCOMPARE(m_form->findChild<QLabel*>("m3")->geometry(), QRect(179, 30, 81, 81));
    const QImage image = m_form->grab().toImage();
    // At 1.5 the image must measure 1203 by 951.
    QCOMPARE(image.size(),
             QSize(int(std::lround(802 * expected)), int(std::lround(634 * expected))));
}

void TestHiDpi::coloursLandWhereScaled() {
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    QTest::keyClick(m_form.get(), Qt::Key_F8);
    QTest::keyClick(m_form.get(), Qt::Key_F8); // line 8, cell 1 just dealt
    const QImage image = m_form->grab().toImage();
    QCOMPARE(image.pixelColor(device({310, 3 + 201 + 15})), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(device({310, 3 + 173 + 15})), QColor(Qt::white));
    // The cell's place is summed up from its parents: 350 + 6 across and 11 + 30 down give 356 and
    // 41. The point lies near the lower left corner, away from the digit. The second cell, at 92
    // instead of 6, must still have the tooltip colour.
    QCOMPARE(image.pixelColor(device({356 + 6 + 3, 41 + 77})), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(device({356 + 92 + 3, 41 + 77})), QColor(255, 255, 225));
    // The screen's text field starts at 350 + 1 + 1 and 352 + 26; the point is in its empty lower
    // part.
    QCOMPARE(image.pixelColor(device({352 + 300, 378 + 180})), QColor(255, 251, 240));
}

void TestHiDpi::buttonImagesFromSharperPictures_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("image");
    // The buttons enabled before a run, so that their pictures are not greyed.
    QTest::newRow("Start") << "bbStart"
                           << "start";
    QTest::newRow("Auto") << "bbAuto"
                          << "auto";
}

void TestHiDpi::buttonImagesFromSharperPictures() {
    QFETCH(QString, button);
    QFETCH(QString, image);
    auto* b = m_form->findChild<QPushButton*>(button);
    const QPixmap pixmap = b->icon().pixmap(QSize(24, 24), scale());
    // Fractions round up, so a factor of 1.25 asks for 30 pixels and 1.5 for 36.
    QCOMPARE(pixmap.size(), QSize(int(std::ceil(24 * scale())), int(std::ceil(24 * scale()))));
    if (scale() == 1.0)
        return;
    // Drawn down from a sharper picture, never blown up from the 24-pixel one.
    const QImage sharp(QStringLiteral(":/images/%1@%2x.png").arg(image).arg(scale() > 2 ? 3 : 2));
    QImage expected =
        sharp.size() == pixmap.size()
            ? sharp
            : sharp.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage actual = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // With one format and one ratio on both sides, the comparison comes down to size and pixels.
    expected.setDevicePixelRatio(1);
    actual.setDevicePixelRatio(1);
    QCOMPARE(actual, expected);
    if (scale() != 2.0)
        return;
    // On screen, the button shows those very pixels: its edge is as sharp as the picture.
    const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = sharp.convertToFormat(QImage::Format_ARGB32);
    bool found = false;
    // Tries each place where the picture could lie on the button and stops at the first full
    // match, so the test does not depend on the style's margins.
    for (int oy = 0; oy + picture.height() <= shot.height() && !found; ++oy)
        for (int ox = 0; ox + picture.width() <= shot.width() && !found; ++ox) {
            bool same = true;
            for (int y = 0; y < picture.height() && same; y += 1)
                for (int x = 0; x < picture.width() && same; x += 1) {
                    const QRgb p = picture.pixel(x, y);
                    // Translucent pixels are mixed with the button's own colour, so only opaque
                    // ones can be compared.
                    if (qAlpha(p) == 255)
                        same = shot.pixel(ox + x, oy + y) == p;
                }
            found = same;
        }
    QVERIFY2(found, "the sharper picture does not appear pixel for pixel on the button");
}

void TestHiDpi::textIsRenderedAtDeviceResolution() {
    if (scale() < 2.0)
        QSKIP("blocks of repeated pixels only tell at whole factors");
    // A blown-up rendering would repeat each pixel in blocks; real glyphs at device resolution
    // have edges inside those blocks.
    const QImage line = m_form->codem[1]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // At a factor of 2 the image is cut into squares of 2 by 2 pixels. A square with more than one
    // colour cannot come from one enlarged pixel; more than 50 of them are required.
    const int block = int(std::floor(scale()));
    int mixed = 0;
    for (int y = 0; y + block <= line.height(); y += block)
        for (int x = 0; x + block <= line.width(); x += block) {
            const QRgb first = line.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    uniform &= line.pixel(x + dx, y + dy) == first;
            mixed += uniform ? 0 : 1;
        }
    QVERIFY2(mixed > 50, qPrintable(QString::number(mixed)));
}

void TestHiDpi::listingInkIsNeverCovered_data() {
    QTest::addColumn<int>("line");
    for (int line = 1; line <= 22; ++line)
        QTest::newRow(qPrintable(QString("line %1").arg(line))) << line;
}

// The listing's labels overlap by 4-5 px and are drawn in a fixed order; the overlap must fall
// into the space above and below the letters. A line's ink drawn alone must show unchanged with
// all lines drawn, wherever the line lies in the drawing order.
void TestHiDpi::listingInkIsNeverCovered() {
    QFETCH(int, line);
    QWidget* content = m_form->codem[1]->parentWidget();
    // Taken first, while all lines are still visible, as the reference for the line drawn alone.
    const QImage all = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int other = 1; other <= 22; ++other)
        m_form->codem[other]->setVisible(other == line);
    const QImage alone = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int other = 1; other <= 22; ++other)
        m_form->codem[other]->setVisible(true);
    QCOMPARE(alone.size(), all.size());
    int ink = 0;
    int covered = 0;
    int topmostCovered = -1;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            // No run has started, so every line has a white background and any other colour is
            // ink, including the soft edges of letters.
            if (alone.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            ++ink;
            if (all.pixel(x, y) != alone.pixel(x, y)) {
                ++covered;
                // Rows are scanned from the top, so the first hit is also the topmost.
                if (topmostCovered < 0)
                    topmostCovered = y;
            }
        }
    // A blank line would have nothing to cover and pass unnoticed, so some ink is demanded first.
    QVERIFY2(ink > 100, qPrintable(QString("only %1 pixels of ink").arg(ink)));
    QVERIFY2(covered == 0, qPrintable(QString("%1 of %2 pixels of ink covered, the first at device "
                                              "row %3")
                                          .arg(covered)
                                          .arg(ink)
                                          .arg(topmostCovered)));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
