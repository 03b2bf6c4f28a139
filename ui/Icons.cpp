#include "Icons.h"

#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

// The pictures' formats are known: read by name, Qt's reader loads none of its image plugins (GIF,
// ICO, JPEG and the JPEG library), which at start-up costs more than the decoding.
QImage readPicture(const QString& file, const char* format) {
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QSize pictureSize(const QString& file, const char* format) {
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// Qt 6.4 rounds fractional scale factors down when it picks a picture from an icon, so at 125%
// the 24-pixel picture would be blown up. This engine draws every size from the smallest picture
// at least as large, so nothing is ever enlarged.
class ButtonPictureEngine final : public QIconEngine {
public:
    explicit ButtonPictureEngine(const QString& name) {
        const QImage keyed = readPicture(QStringLiteral(":/images/%1.bmp").arg(name), "bmp");
        if (!keyed.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(keyed);
            pixmap.setMask(pixmap.createMaskFromColor(keyed.pixelColor(0, keyed.height() - 1),
                                                      Qt::MaskInColor));
            m_pictures.push_back({QString(), keyed.size(), pixmap.toImage()});
        }
        for (const char* scale : {"@2x", "@3x"}) {
            // Only the header for now: at scale 1 the sharper pictures are never drawn.
            const QString file =
                QStringLiteral(":/images/%1%2.png").arg(name, QLatin1String(scale));
            const QSize size = pictureSize(file, "png");
            if (size.isValid())
                m_pictures.push_back({file, size, QImage()});
        }
    }

    QIconEngine* clone() const override { return new ButtonPictureEngine(*this); }
    bool isNull() override { return m_pictures.empty(); }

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
        Picture* chosen = &m_pictures.back();
        for (Picture& picture : m_pictures)
            if (picture.size.width() >= size.width() && picture.size.height() >= size.height()) {
                chosen = &picture;
                break;
            }
        const QImage& source = chosen->image();
        if (source.isNull())
            return {};
        QPixmap pixmap =
            QPixmap::fromImage(source.size() == size ? source
                                                     : source.scaled(size, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        m_drawn.push_back({size, mode, scale, pixmap});
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        const QSize device(qCeil(rect.width() * scale), qCeil(rect.height() * scale));
        painter->drawPixmap(rect, scaledPixmap(device, mode, state, scale));
    }

private:
    struct Picture {
        QString file; // empty once decoded
        QSize size;
        QImage decoded;

        const QImage& image() {
            if (!file.isEmpty()) {
                decoded = readPicture(file, "png");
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

QIcon buttonIcon(const QString& name) {
    return QIcon(new ButtonPictureEngine(name));
}

QIcon applicationIcon() {
    QIcon icon;
    // On X11 every size is decoded and sent to the window manager at each start; title and task
    // bars use up to 64. The larger pictures are installed for the desktop's own use.
    // Read as PNG by name, as the button pictures are: no image plugin is loaded for them.
    for (int size : {16, 24, 32, 48, 64}) {
        const QImage picture =
            readPicture(QStringLiteral(":/icons/%1x%1/io.github.selsort.png").arg(size), "png");
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
