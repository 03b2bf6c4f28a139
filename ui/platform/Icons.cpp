#include "platform/Icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>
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

// The button pictures are 24-bit BMPs without compression: read straight from the resource's
// bytes, not through Qt's reader and its device, which start-up would pay for five times over.
// Any other kind of BMP goes to Qt's reader.
QImage readButtonBmp(const QString& file) {
    const QResource resource(file);
    const QByteArray data = resource.uncompressedData();
    const auto u16 = [&data](qsizetype at) {
        return qFromLittleEndian<quint16>(data.constData() + at);
    };
    const auto u32 = [&data](qsizetype at) {
        return qFromLittleEndian<quint32>(data.constData() + at);
    };
    if (data.size() < 54 || !data.startsWith("BM") || u32(14) != 40 || u16(26) != 1 ||
        u16(28) != 24 || u32(30) != 0)
        return readPicture(file, "bmp");
    const qint32 width = qint32(u32(18));
    const qint32 rows = qint32(u32(22));
    const qint32 height = rows < 0 ? -rows : rows;
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    const qsizetype start = u32(10);
    if (width <= 0 || width > 1024 || height == 0 || height > 1024 ||
        start + stride * height > data.size())
        return readPicture(file, "bmp");
    QImage image(width, height, QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    for (qint32 y = 0; y < height; ++y) {
        // Bottom row first, unless the height is negative.
        const uchar* from = bytes + start + stride * (rows < 0 ? y : height - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint32 x = 0; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

// What QPixmap's mask from the key colour makes of the picture, without a pixmap: the key's
// pixels transparent, premultiplied.
QImage keyedOut(const QImage& picture, QRgb key) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] | 0xff000000u) == (key | 0xff000000u))
                line[x] = 0;
    }
    return keyed;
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
        const QImage keyed = readButtonBmp(QStringLiteral(":/images/%1.bmp").arg(name));
        if (!keyed.isNull())
            m_pictures.push_back(
                {QString(), keyed.size(), keyedOut(keyed, keyed.pixel(0, keyed.height() - 1))});
        // Not even their headers for now: at scale 1 the sharper pictures are never drawn.
        for (const char* scale : {"@2x", "@3x"})
            m_pictures.push_back(
                {QStringLiteral(":/images/%1%2.png").arg(name, QLatin1String(scale)), QSize(),
                 QImage()});
    }

    QIconEngine* clone() const override { return new ButtonPictureEngine(*this); }
    // Asked at every paint of a button: the BMP, when there is one, answers without the headers.
    bool isNull() override {
        if (!m_pictures.empty() && m_pictures.front().size.isValid())
            return false;
        readSizes();
        return m_pictures.empty();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        readSizes();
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
        if (size.isEmpty())
            return {};
        // Buttons repaint whenever a step enables or disables them: draw each variant once.
        for (const Drawn& drawn : m_drawn)
            if (drawn.size == size && drawn.mode == mode && drawn.scale == scale)
                return drawn.pixmap;
        const auto fits = [&size](const Picture& picture) {
            return picture.size.width() >= size.width() && picture.size.height() >= size.height();
        };
        if (m_pictures.empty() || !m_pictures.front().size.isValid() || !fits(m_pictures.front()))
            readSizes();
        if (m_pictures.empty())
            return {};
        Picture* chosen = &m_pictures.back();
        for (Picture& picture : m_pictures)
            if (fits(picture)) {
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
    // The sharper pictures' sizes from their headers, once; one that cannot be read is dropped.
    void readSizes() {
        if (m_sizesRead)
            return;
        m_sizesRead = true;
        std::erase_if(m_pictures, [](Picture& picture) {
            if (!picture.size.isValid())
                picture.size = pictureSize(picture.file, "png");
            return !picture.size.isValid();
        });
    }

    struct Drawn {
        QSize size;
        QIcon::Mode mode;
        qreal scale;
        QPixmap pixmap;
    };
    std::vector<Picture> m_pictures; // smallest first
    bool m_sizesRead = false;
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
