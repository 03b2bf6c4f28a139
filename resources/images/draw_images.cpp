// Draws every picture that selsort ships: the five button images (a 24 x 24
// magenta-keyed BMP plus @2x/@3x PNGs of each), the application icon in its
// hicolor sizes, an SVG of the icon and the Windows .ico.
//
// Usage: selsort_draw_images OUTPUT_DIR
//
// The stored pictures beside this file are this program's output, and a test
// compares them byte for byte with a fresh run. Coverage is therefore computed
// here by plain supersampling instead of with QPainter: the raster engine picks
// its blending code by CPU features, so its antialiased pixels may differ
// between machines, while the arithmetic below gives the same bytes anywhere.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Straight (not premultiplied) colour, channels in 0..1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Colour rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

constexpr Colour kWhite = rgb(255, 255, 255);
// What a keyed pixel is composited over: close to a default button face, so
// the opaque edge pixels of a badge blend into the button rather than fringe.
constexpr Colour kButtonFace = rgb(240, 240, 240);
constexpr Colour kBadgeLight = rgb(100, 100, 100);
constexpr Colour kBadgeDark = rgb(36, 36, 36);
constexpr Colour kBadgeFlat = rgb(128, 128, 128);
constexpr Colour kMonitorOutline = rgb(107, 115, 133);
constexpr Colour kMonitorScreen = rgb(47, 62, 96);

struct Box {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
};

struct Shape {
    Box bounds;
    std::function<bool(double, double)> contains;
};

using Paint = std::function<Colour(double, double)>;

Paint solid(Colour c) {
    return [c](double, double) { return c; };
}

Shape rect(double x0, double y0, double x1, double y1, double radius = 0) {
    return {{x0, y0, x1, y1}, [=](double x, double y) {
                if (x < x0 || x >= x1 || y < y0 || y >= y1)
                    return false;
                // Distance into the corner square; zero along the straight edges.
                const double dx = std::max({x0 + radius - x, 0.0, x - (x1 - radius)});
                const double dy = std::max({y0 + radius - y, 0.0, y - (y1 - radius)});
                return dx * dx + dy * dy <= radius * radius;
            }};
}

Shape circle(double cx, double cy, double r) {
    return {{cx - r, cy - r, cx + r, cy + r},
            [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }};
}

double squaredDistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    const double dx = x - (ax + t * vx);
    const double dy = y - (ay + t * vy);
    return dx * dx + dy * dy;
}

// A stroke of width 2r along a polyline, with round joins and caps.
Shape polyline(std::vector<double> points, double r) {
    Box b{points[0], points[1], points[0], points[1]};
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        b.x0 = std::min(b.x0, points[i]);
        b.x1 = std::max(b.x1, points[i]);
        b.y0 = std::min(b.y0, points[i + 1]);
        b.y1 = std::max(b.y1, points[i + 1]);
    }
    return {{b.x0 - r, b.y0 - r, b.x1 + r, b.y1 + r}, [=](double x, double y) {
                for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
                    if (squaredDistanceToSegment(x, y, points[i], points[i + 1], points[i + 2],
                                                 points[i + 3]) <= r * r)
                        return true;
                }
                return false;
            }};
}

// A triangle grown by r on every side, which rounds its corners.
Shape roundedTriangle(double ax, double ay, double bx, double by, double cx, double cy, double r) {
    auto side = [](double px, double py, double qx, double qy, double x, double y) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    return {{std::min({ax, bx, cx}) - r, std::min({ay, by, cy}) - r, std::max({ax, bx, cx}) + r,
             std::max({ay, by, cy}) + r},
            [=](double x, double y) {
                const double s1 = side(ax, ay, bx, by, x, y);
                const double s2 = side(bx, by, cx, cy, x, y);
                const double s3 = side(cx, cy, ax, ay, x, y);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
                    return true;
                return squaredDistanceToSegment(x, y, ax, ay, bx, by) <= r * r ||
                       squaredDistanceToSegment(x, y, bx, by, cx, cy) <= r * r ||
                       squaredDistanceToSegment(x, y, cx, cy, ax, ay) <= r * r;
            }};
}

// Premultiplied RGBA pixels, painted with source-over.
class Canvas {
public:
    struct Pixel {
        double r = 0;
        double g = 0;
        double b = 0;
        double a = 0;
    };

    explicit Canvas(int size) : size_(size), pixels_(std::size_t(size) * std::size_t(size)) {}

    int size() const { return size_; }

    void fill(const Shape& shape, const Paint& paint) {
        // Sample offsets are odd multiples of 1/32, so they never fall on an
        // edge placed at a whole or half pixel: such edges come out crisp.
        constexpr int kGrid = 16;
        const int x0 = std::max(0, int(std::floor(shape.bounds.x0)));
        const int y0 = std::max(0, int(std::floor(shape.bounds.y0)));
        const int x1 = std::min(size_, int(std::ceil(shape.bounds.x1)));
        const int y1 = std::min(size_, int(std::ceil(shape.bounds.y1)));
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                int hits = 0;
                for (int sy = 0; sy < kGrid; ++sy) {
                    for (int sx = 0; sx < kGrid; ++sx) {
                        if (shape.contains(px + (sx + 0.5) / kGrid, py + (sy + 0.5) / kGrid))
                            ++hits;
                    }
                }
                if (hits == 0)
                    continue;
                const double coverage = double(hits) / (kGrid * kGrid);
                const Colour c = paint(px + 0.5, py + 0.5);
                Pixel& p = at(px, py);
                p.r = c.r * coverage + p.r * (1 - coverage);
                p.g = c.g * coverage + p.g * (1 - coverage);
                p.b = c.b * coverage + p.b * (1 - coverage);
                p.a = coverage + p.a * (1 - coverage);
            }
        }
    }

    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * size_ + x]; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * size_ + x]; }

private:
    int size_;
    std::vector<Pixel> pixels_;
};

int to8(double v) {
    return int(std::floor(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5));
}

// Pictures get a fixed resolution so nothing in the files depends on the
// screen of whoever ran the generator.
void setFixedDpi(QImage& image) {
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
}

QImage straightArgb(const Canvas& canvas) {
    QImage image(canvas.size(), canvas.size(), QImage::Format_ARGB32);
    setFixedDpi(image);
    for (int y = 0; y < canvas.size(); ++y) {
        for (int x = 0; x < canvas.size(); ++x) {
            const Canvas::Pixel& p = canvas.at(x, y);
            const int a = to8(p.a);
            if (a == 0)
                image.setPixel(x, y, 0);
            else
                image.setPixel(x, y, qRgba(to8(p.r / p.a), to8(p.g / p.a), to8(p.b / p.a), a));
        }
    }
    return image;
}

// Magenta keying is all or nothing: pixels at least half covered become
// opaque over the button face, the rest become the key colour.
QImage magentaKeyed(const Canvas& canvas) {
    const QRgb key = qRgb(255, 0, 255);
    QImage image(canvas.size(), canvas.size(), QImage::Format_RGB32);
    setFixedDpi(image);
    for (int y = 0; y < canvas.size(); ++y) {
        for (int x = 0; x < canvas.size(); ++x) {
            const Canvas::Pixel& p = canvas.at(x, y);
            if (to8(p.a) < 128) {
                image.setPixel(x, y, key);
                continue;
            }
            QRgb c =
                qRgb(to8(p.r + (1 - p.a) * kButtonFace.r), to8(p.g + (1 - p.a) * kButtonFace.g),
                     to8(p.b + (1 - p.a) * kButtonFace.b));
            // A drawn pixel must never turn transparent by chance.
            if (c == key)
                c = qRgb(254, 0, 255);
            image.setPixel(x, y, c);
        }
    }
    return image;
}

enum class Button { Start, Next, Stop, Auto, Pause };

struct ButtonInfo {
    Button button;
    const char* name;
};

constexpr ButtonInfo kButtons[] = {
    {Button::Start, "start"}, {Button::Next, "next"},   {Button::Stop, "stop"},
    {Button::Auto, "auto"},   {Button::Pause, "pause"},
};

// Lighter at the top left, darker at the bottom right, as if lit from there.
Paint badgeShading(double cx, double cy, double r) {
    return [=](double x, double y) {
        const double t =
            std::clamp(0.5 + ((x - cx) + (y - cy)) / (2 * 1.4142135623730951 * r), 0.0, 1.0);
        return Colour{kBadgeLight.r + (kBadgeDark.r - kBadgeLight.r) * t,
                      kBadgeLight.g + (kBadgeDark.g - kBadgeLight.g) * t,
                      kBadgeLight.b + (kBadgeDark.b - kBadgeLight.b) * t};
    };
}

// Laid out on the 24-pixel grid and scaled by k; symbol edges sit on whole
// pixels where they are straight.
Canvas drawButton(Button button, int scale) {
    Canvas canvas(24 * scale);
    const double k = scale;
    const double c = 12 * k;
    const double badgeRadius = 11.5 * k;
    const Shape badge = circle(c, c, badgeRadius);
    canvas.fill(badge,
                button == Button::Auto ? solid(kBadgeFlat) : badgeShading(c, c, badgeRadius));

    const Paint white = solid(kWhite);
    switch (button) {
    case Button::Start:
        canvas.fill(roundedTriangle(9.5 * k, 6.5 * k, 9.5 * k, 17.5 * k, 18 * k, 12 * k, 0.5 * k),
                    white);
        break;
    case Button::Next:
        canvas.fill(polyline({9.5 * k, 7 * k, 14.5 * k, 12 * k, 9.5 * k, 17 * k}, 1.5 * k), white);
        break;
    case Button::Stop:
        canvas.fill(rect(8 * k, 8 * k, 16 * k, 16 * k, 1 * k), white);
        break;
    case Button::Auto:
        // Minute hand at twelve, hour hand towards four: a square corner at
        // three would read as the letter L at this size.
        canvas.fill(polyline({12 * k, 5 * k, 12 * k, 12 * k, 16.5 * k, 14.5 * k}, 1 * k), white);
        break;
    case Button::Pause:
        canvas.fill(rect(8 * k, 7 * k, 11 * k, 17 * k, 0.5 * k), white);
        canvas.fill(rect(13 * k, 7 * k, 16 * k, 17 * k, 0.5 * k), white);
        break;
    }
    return canvas;
}

// Edges in pixels of one icon size. The neck runs from inside the body to
// inside the foot so that both cover its ends.
struct Monitor {
    int size;
    double outline;
    Box body;
    double bodyRadius;
    Box screen;
    double screenRadius;
    Box neck;
    Box foot;
    double footRadius;
};

// Small sizes are laid out by hand so every straight edge and every bezel
// line falls on whole pixels.
constexpr Monitor kHandLaid[] = {
    // size, outline, body, its radius, screen, its radius, neck, foot, its radius
    {16, 1, {0, 1, 16, 11}, 1.5, {2, 3, 14, 9}, 0, {6, 10, 10, 14}, {3, 13, 13, 16}, 1},
    {24, 1, {1, 2, 23, 17}, 2, {3, 4, 21, 14}, 0, {10, 16, 14, 20}, {5, 19, 19, 22}, 1.5},
    {32, 1, {1, 3, 31, 23}, 2.5, {4, 6, 28, 19}, 0, {13, 22, 19, 27}, {7, 26, 25, 29}, 1.5},
};

// The 256-pixel design that larger sizes are snapped from, and that the SVG
// shows unchanged.
constexpr Monitor kDesign = {
    .size = 256,
    .outline = 4,
    .body = {8, 24, 248, 180},
    .bodyRadius = 16,
    .screen = {24, 40, 232, 156},
    .screenRadius = 4,
    .neck = {108, 176, 148, 212},
    .foot = {60, 208, 196, 232},
    .footRadius = 8,
};

Monitor monitorFor(int size) {
    for (const Monitor& m : kHandLaid) {
        if (m.size == size)
            return m;
    }
    const double s = size / 256.0;
    auto snap = [s](double v) { return std::floor(v * s + 0.5); };
    // The design is symmetric about the middle; snapping the left edge and
    // mirroring it keeps the result symmetric too.
    auto snapBox = [&](const Box& b) {
        const double x0 = snap(b.x0);
        return Box{x0, snap(b.y0), size - x0, snap(b.y1)};
    };
    return {size,
            std::max(1.0, snap(kDesign.outline)),
            snapBox(kDesign.body),
            kDesign.bodyRadius * s,
            snapBox(kDesign.screen),
            kDesign.screenRadius * s,
            snapBox(kDesign.neck),
            snapBox(kDesign.foot),
            kDesign.footRadius * s};
}

Box inset(const Box& b, double d) {
    return {b.x0 + d, b.y0 + d, b.x1 - d, b.y1 - d};
}

Shape rect(const Box& b, double radius = 0) {
    return rect(b.x0, b.y0, b.x1, b.y1, radius);
}

// The same layers, in the same order, as iconSvg() below.
Canvas drawIcon(int size) {
    const Monitor m = monitorFor(size);
    Canvas canvas(size);
    const Paint outline = solid(kMonitorOutline);
    const Paint white = solid(kWhite);
    canvas.fill(rect(m.neck), outline);
    canvas.fill(rect(m.neck.x0 + m.outline, m.neck.y0, m.neck.x1 - m.outline, m.neck.y1), white);
    canvas.fill(rect(m.foot, m.footRadius), outline);
    canvas.fill(rect(inset(m.foot, m.outline), std::max(0.0, m.footRadius - m.outline)), white);
    canvas.fill(rect(m.body, m.bodyRadius), outline);
    canvas.fill(rect(inset(m.body, m.outline), std::max(0.0, m.bodyRadius - m.outline)), white);
    canvas.fill(rect(m.screen, m.screenRadius), solid(kMonitorScreen));
    return canvas;
}

QByteArray svgRect(const Box& b, double radius, Colour c) {
    QByteArray out = "  <rect x=\"" + QByteArray::number(b.x0) + "\" y=\"" +
                     QByteArray::number(b.y0) + "\" width=\"" + QByteArray::number(b.x1 - b.x0) +
                     "\" height=\"" + QByteArray::number(b.y1 - b.y0) + "\"";
    if (radius > 0)
        out += " rx=\"" + QByteArray::number(radius) + "\"";
    const QString fill = QString::asprintf("#%02x%02x%02x", to8(c.r), to8(c.g), to8(c.b));
    out += " fill=\"" + fill.toLatin1() + "\"/>\n";
    return out;
}

QByteArray iconSvg() {
    const Monitor& m = kDesign;
    const double t = m.outline;
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 256 256\">\n";
    svg += svgRect(m.neck, 0, kMonitorOutline);
    svg += svgRect({m.neck.x0 + t, m.neck.y0, m.neck.x1 - t, m.neck.y1}, 0, kWhite);
    svg += svgRect(m.foot, m.footRadius, kMonitorOutline);
    svg += svgRect(inset(m.foot, t), m.footRadius - t, kWhite);
    svg += svgRect(m.body, m.bodyRadius, kMonitorOutline);
    svg += svgRect(inset(m.body, t), m.bodyRadius - t, kWhite);
    svg += svgRect(m.screen, m.screenRadius, kMonitorScreen);
    svg += "</svg>\n";
    return svg;
}

void putLe16(QByteArray& out, unsigned v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

void putLe32(QByteArray& out, std::uint32_t v) {
    putLe16(out, v & 0xffff);
    putLe16(out, v >> 16);
}

// Classic 32-bit DIB entries rather than embedded PNG, which every
// resource compiler and every Windows version reads.
QByteArray icoFile(const std::vector<QImage>& images) {
    QByteArray header;
    QByteArray data;
    putLe16(header, 0); // reserved
    putLe16(header, 1); // icon
    putLe16(header, unsigned(images.size()));
    const std::uint32_t firstOffset = 6 + 16 * std::uint32_t(images.size());
    for (const QImage& image : images) {
        const int n = image.width();
        const int maskStride = ((n + 31) / 32) * 4;
        QByteArray dib;
        putLe32(dib, 40);
        putLe32(dib, std::uint32_t(n));
        putLe32(dib, std::uint32_t(2 * n)); // colour rows followed by mask rows
        putLe16(dib, 1);
        putLe16(dib, 32);
        putLe32(dib, 0); // uncompressed
        putLe32(dib, std::uint32_t(n * n * 4 + maskStride * n));
        putLe32(dib, 0);
        putLe32(dib, 0);
        putLe32(dib, 0);
        putLe32(dib, 0);
        for (int y = n - 1; y >= 0; --y) {
            for (int x = 0; x < n; ++x) {
                const QRgb p = image.pixel(x, y);
                dib += char(qBlue(p));
                dib += char(qGreen(p));
                dib += char(qRed(p));
                dib += char(qAlpha(p));
            }
        }
        for (int y = n - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            for (int x = 0; x < n; ++x) {
                if (qAlpha(image.pixel(x, y)) < 128)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
            dib += row;
        }
        header += char(n >= 256 ? 0 : n);
        header += char(n >= 256 ? 0 : n);
        header += char(0); // no palette
        header += char(0);
        putLe16(header, 1);
        putLe16(header, 32);
        putLe32(header, std::uint32_t(dib.size()));
        putLe32(header, firstOffset + std::uint32_t(data.size()));
        data += dib;
    }
    return header + data;
}

bool makeParent(const QString& path) {
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        return true;
    std::fprintf(stderr, "cannot create the folder for %s\n", qPrintable(path));
    return false;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    if (!makeParent(path))
        return false;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writeImage(const QString& path, const QImage& image, const char* format) {
    if (!makeParent(path))
        return false;
    QImageWriter writer(path, format);
    // For PNG this selects the strongest zlib level; the files are small
    // either way, but a fixed setting keeps the bytes fixed.
    writer.setQuality(0);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    for (const ButtonInfo& b : kButtons) {
        const QString base = out + "/images/" + QString::fromLatin1(b.name);
        ok = writeImage(base + ".bmp", magentaKeyed(drawButton(b.button, 1)), "BMP") && ok;
        ok = writeImage(base + "@2x.png", straightArgb(drawButton(b.button, 2)), "PNG") && ok;
        ok = writeImage(base + "@3x.png", straightArgb(drawButton(b.button, 3)), "PNG") && ok;
    }

    std::vector<QImage> icoImages;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = straightArgb(drawIcon(size));
        const QString dir = QString::number(size) + 'x' + QString::number(size);
        const QString path = out + "/icons/hicolor/" + dir + "/apps/io.github.selsort.png";
        ok = writeImage(path, icon, "PNG") && ok;
        if (size <= 48)
            icoImages.push_back(icon);
    }
    ok = writeBytes(out + "/icons/hicolor/scalable/apps/io.github.selsort.svg", iconSvg()) && ok;
    ok = writeBytes(out + "/icons/selsort.ico", icoFile(icoImages)) && ok;

    return ok ? 0 : 1;
}
