/*
 * Sets the fixed look of the application and draws its button pictures. applyLook installs the
 * style and the palette from selsortPalette, and resolveColour later turns system colours into
 * roles of the palette it is handed. Button icons come from an engine that lists its pictures when
 * built, decodes the sharper ones on first need and keeps each finished variant for later
 * repaints. The style, the fonts and the pixmaps all need the application object to exist first.
 */
#include "Look.h"

#include <QApplication>
#include <QBitmap>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <vector>

// Roles not named below keep what the two-colour constructor gives them.
QPalette selsortPalette() {
    const QColor face(240, 240, 240);
    QPalette palette(Qt::black, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 246, 246));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // setColor without a group writes the active, inactive and disabled groups alike, so the grey
    // for disabled text has to come after the black above or it would be overwritten.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
    return palette;
}

// The application takes ownership of the style. If Fusion cannot be created the pointer is null
// and the current style stays, but the palette is set all the same.
void applyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setPalette(selsortPalette());
}

// An installed Tahoma wins and nothing is loaded. Otherwise both files are tried, and one that
// cannot be loaded is passed over without a message, leaving Qt to substitute a font.
void registerFonts() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

// The size is in pixels, not points, so the text does not grow with the screen's reported DPI.
QFont tahoma(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor resolveColour(Colour colour, const QPalette& palette) {
    if (!colour.isSystem())
        return QColor(colour.red(), colour.green(), colour.blue());
    // An index without a case of its own resolves to the window colour instead of failing.
    switch (colour.systemIndex()) {
    case kSystemInfoBk:
        return palette.color(QPalette::ToolTipBase);
    case kSystemBtnFace:
        return palette.color(QPalette::Button);
    case kSystemWindowText:
        return palette.color(QPalette::WindowText);
    default:
        return palette.color(QPalette::Window);
    }
}

namespace {

// Qt 6.4 rounds fractional scale factors down when it picks a picture from an icon, so at 125%
// the 24-pixel picture would be blown up. This engine draws every size from the smallest picture
// at least as large, so nothing is ever enlarged.
class ButtonPictureEngine final : public QIconEngine {
public:
    // The pictures are added in the order plain, @2x, @3x, and scaledPixmap relies on that being
    // smallest first. One that is missing simply gets no entry.
    explicit ButtonPictureEngine(const QString& name) {
        QImage keyed(QStringLiteral(":/images/%1.bmp").arg(name));
        if (!keyed.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(keyed);
            // The bottom-left pixel gives the colour to make transparent: in a picture 24 pixels
            // high that is column 0, row 23. Every pixel of that colour is masked out, wherever it
            // lies.
            pixmap.setMask(pixmap.createMaskFromColor(keyed.pixelColor(0, keyed.height() - 1),
                                                      Qt::MaskInColor));
            // The empty file name marks this entry as decoded already, so image() returns it as it
            // is, with the mask now in its alpha channel.
            m_pictures.push_back({QString(), keyed.size(), pixmap.toImage()});
        }
        for (const char* scale : {"@2x", "@3x"}) {
            // Only the header for now: at scale 1 the sharper pictures are never drawn.
            const QString file =
                QStringLiteral(":/images/%1%2.png").arg(name, QLatin1String(scale));
            const QSize size = QImageReader(file).size();
            if (size.isValid())
                m_pictures.push_back({file, size, QImage()});
        }
    }

    // The copy takes the pictures and the variants drawn so far; from then on each engine decodes
    // and caches for itself.
    QIconEngine* clone() const override { return new ButtonPictureEngine(*this); }
    bool isNull() override { return m_pictures.empty(); }

    // Promises any size asked for, since scaledPixmap scales to fit.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Picture& picture : m_pictures)
            sizes << picture.size;
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (m_pictures.empty() || size.isEmpty())
            return {};
        // Buttons repaint whenever a step enables or disables them: draw each variant once.
        for (const Drawn& drawn : m_drawn)
            if (drawn.size == size && drawn.mode == mode && drawn.scale == scale)
                return drawn.pixmap;
        // Starts from the last picture, the largest, which stays chosen when none covers the
        // request. With pictures of 24, 48 and 72 pixels, a request for 30 passes over 24 and
        // stops at 48, which is then scaled down.
        Picture* chosen = &m_pictures.back();
        for (Picture& picture : m_pictures)
            if (picture.size.width() >= size.width() && picture.size.height() >= size.height()) {
                chosen = &picture;
                break;
            }
        // May decode the file now. The reference stays valid because m_pictures does not grow
        // after the constructor.
        const QImage& source = chosen->image();
        if (source.isNull())
            return {};
        // The aspect ratio is ignored so that the result has exactly the size asked for, which is
        // also the size it is cached under.
        QPixmap pixmap =
            QPixmap::fromImage(source.size() == size ? source
                                                     : source.scaled(size, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
        // The style greys the picture from the application's palette. The palette is not part of
        // the cache key, which fits a palette that stays fixed.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        // Tells Qt how dense the pixels are: 30 device pixels at a scale of 1.25 count as 24 in
        // layout units.
        pixmap.setDevicePixelRatio(scale);
        // Nothing is ever dropped from this list, so it holds one entry for each size, mode and
        // scale that was drawn.
        m_drawn.push_back({size, mode, scale, pixmap});
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        // Rounded up so that the picture has no fewer pixels than the rectangle covers: 24 at 1.25
        // gives 30, and 24 at 1.1 gives 27 from 26.4.
        const QSize device(qCeil(rect.width() * scale), qCeil(rect.height() * scale));
        painter->drawPixmap(rect, scaledPixmap(device, mode, state, scale));
    }

private:
    // Either file is set and decoded is still null, or file is empty and decoded is final.
    struct Picture {
        QString file; // empty once decoded
        QSize size;
        QImage decoded;

        // The name is cleared even when decoding fails, so a bad file is tried once and yields a
        // null image from then on.
        const QImage& image() {
            if (!file.isEmpty()) {
                decoded = QImage(file);
                file.clear();
            }
            return decoded;
        }
    };
    struct Drawn {
        QSize size;
        QIcon::Mode mode;
        qreal scale;
        QPixmap pixmap;
    };
    std::vector<Picture> m_pictures; // smallest first
    std::vector<Drawn> m_drawn;
};

} // namespace

// The icon takes ownership of the engine.
QIcon buttonIcon(const QString& name) {
    return QIcon(new ButtonPictureEngine(name));
}

// One arg fills both places marked %1, so 48 leads to the folder 48x48.
QIcon applicationIcon() {
    QIcon icon;
    // On X11 every size is decoded and sent to the window manager at each start; title and task
    // bars use up to 64. The larger pictures are installed for the desktop's own use.
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/io.github.selsort.png").arg(size),
                     QSize(size, size));
    return icon;
}
