#include "side/Placement.h"

#include "kit/RunView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <type_traits>

#ifdef SELSORT_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMargins>
#include <QWindow>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#endif

QPoint centredFrameOrigin(const QRect& desktop, const QSize& frame) {
    return {desktop.left() + std::max(0, (desktop.width() - frame.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - frame.height()) / 2)};
}

namespace {

QRect virtualDesktop(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

class FirstShowPlacement final : public QObject {
public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!m_shown) {
                m_shown = true;
                place();
                // The window manager frames the window some time after mapping, and Qt learns
                // the frame later still; until then a move may land by the frame's height off.
                // Keep correcting for a while, never for ever: without a window manager no
                // frame comes at all.
                QTimer::singleShot(kSettleTime, this, [this] { finish(); });
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            if (m_shown && m_window->frameGeometry().size() != m_window->size())
                place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kSettleTime = 3000;
    static constexpr int kMaxMoves = 6;

    void place() {
        const QRect desktop = virtualDesktop(m_window);
        if (desktop.isEmpty() || m_moves >= kMaxMoves)
            return;
        const QPoint origin = centredFrameOrigin(desktop, m_window->frameGeometry().size());
        if (m_window->frameGeometry().topLeft() != origin) {
            ++m_moves;
            m_window->move(origin);
        }
    }

    void finish() {
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    bool m_shown = false;
    int m_moves = 0;
};

#ifdef SELSORT_HAVE_XCB

// libxcb's functions, from the copy the xcb platform has loaded: linked, libxcb and the libraries
// it needs would be loaded at every start, on other platforms too. Null where it is not loaded.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_discard_reply) discardReply;
    decltype(&xcb_get_property) getProperty;
    decltype(&xcb_get_property_reply) getPropertyReply;
    decltype(&xcb_get_property_value_length) getPropertyValueLength;
    decltype(&xcb_get_property_value) getPropertyValue;

    static const Xcb* loaded() {
        static const std::optional<Xcb> functions = []() -> std::optional<Xcb> {
            void* library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
            if (!library)
                return std::nullopt;
            const auto find = [library](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    ::dlsym(library, name));
                return function != nullptr;
            };
            Xcb xcb{};
            if (find(xcb.internAtom, "xcb_intern_atom") &&
                find(xcb.internAtomReply, "xcb_intern_atom_reply") &&
                find(xcb.discardReply, "xcb_discard_reply") &&
                find(xcb.getProperty, "xcb_get_property") &&
                find(xcb.getPropertyReply, "xcb_get_property_reply") &&
                find(xcb.getPropertyValueLength, "xcb_get_property_value_length") &&
                find(xcb.getPropertyValue, "xcb_get_property_value"))
                return xcb;
            return std::nullopt;
        }();
        return functions ? &*functions : nullptr;
    }
};

// Qt 6.4 may learn the window manager's frame too late, or never, when it asks before the frame
// exists: placed by Qt's idea of the frame, 3 of 50 starts under load with openbox ended 9 px too
// high. The frame's extents on the window itself (_NET_FRAME_EXTENTS) are what counts; placed by
// them, none of 50 did.
class X11FramePlacement final : public QObject, public QAbstractNativeEventFilter {
public:
    X11FramePlacement(QWidget* window, const Xcb& xcb, xcb_connection_t* connection)
        : QObject(window), m_window(window), m_xcb(xcb), m_connection(connection),
          m_extentsCookie(xcb.internAtom(connection, 0,
                                         static_cast<uint16_t>(std::strlen(kExtents)), kExtents)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        window->installEventFilter(this);
        // Made where it belongs: moved once mapped, the window would have Qt ask the server for
        // its frame, three round trips, before the first frame. The client's geometry, not
        // move(), which would place the frame there once there is one.
        if (!window->testAttribute(Qt::WA_WState_Created)) {
            const QRect desktop = virtualDesktop(window);
            if (!desktop.isEmpty())
                window->setGeometry(
                    QRect(centredFrameOrigin(desktop, window->size()), window->size()));
        }
    }
    ~X11FramePlacement() override {
        if (m_extentsCookie)
            m_xcb.discardReply(m_connection, m_extentsCookie->sequence);
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !m_shown)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->atom == extentsAtom() && property->window == m_window->winId())
            QMetaObject::invokeMethod(
                this, [this] { placeByExtents(); }, Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            // Centred by the client alone until the frame is known. Never mapped yet, the window
            // has no frame, and none can be asked for: its extents come with a PropertyNotify.
            placeClient({});
            // Without a window manager no frame ever comes.
            QTimer::singleShot(3000, this, [this] { deleteLater(); });
        }
        return false;
    }

private:
    static constexpr char kExtents[] = "_NET_FRAME_EXTENTS";

    // Asked for when made and read when first needed: by then the answer has come, and start-up
    // does not wait for the server's round trip.
    xcb_atom_t extentsAtom() {
        if (m_extentsCookie) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                m_xcb.internAtomReply(m_connection, *m_extentsCookie, nullptr), &std::free);
            m_extents = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            m_extentsCookie.reset();
        }
        return m_extents;
    }

    // left, right, top, bottom in device pixels
    std::optional<QMargins> extents() {
        if (extentsAtom() == XCB_ATOM_NONE)
            return std::nullopt;
        const xcb_get_property_cookie_t cookie =
            m_xcb.getProperty(m_connection, 0, static_cast<xcb_window_t>(m_window->winId()),
                              m_extents, XCB_ATOM_CARDINAL, 0, 4);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            m_xcb.getPropertyReply(m_connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || m_xcb.getPropertyValueLength(reply.get()) != 16)
            return std::nullopt;
        const auto* value = static_cast<const uint32_t*>(m_xcb.getPropertyValue(reply.get()));
        return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }

    bool placeByExtents() {
        const std::optional<QMargins> frame = extents();
        QWindow* handle = m_window->windowHandle();
        if (!frame || !handle)
            return false;
        const qreal scale = handle->devicePixelRatio();
        placeClient(QMargins(qRound(frame->left() / scale), qRound(frame->top() / scale),
                             qRound(frame->right() / scale), qRound(frame->bottom() / scale)));
        return true;
    }

    void placeClient(const QMargins& margins) {
        QWindow* handle = m_window->windowHandle();
        const QRect desktop = virtualDesktop(m_window);
        if (!handle || desktop.isEmpty())
            return;
        const QSize outer = m_window->size().grownBy(margins);
        const QPoint client =
            centredFrameOrigin(desktop, outer) + QPoint(margins.left(), margins.top());
        // The client's own position: it does not depend on what Qt believes the frame to be.
        if (handle->position() != client)
            handle->setPosition(client);
    }

    QWidget* m_window;
    const Xcb& m_xcb;
    xcb_connection_t* m_connection;
    std::optional<xcb_intern_atom_cookie_t> m_extentsCookie;
    xcb_atom_t m_extents = XCB_ATOM_NONE;
    bool m_shown = false;
};

#endif

} // namespace

void centreOnFirstShow(QWidget* window) {
#ifdef SELSORT_HAVE_XCB
    // Other platforms, offscreen among them, may answer for X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        if (const Xcb* xcb = Xcb::loaded()) {
            new X11FramePlacement(window, *xcb, x11->connection());
            return;
        }
    }
#endif
    new FirstShowPlacement(window);
}

namespace {

// Beside the main window, not touching it.
constexpr int kGap = 8;

std::int64_t coveredArea(const QRect& window, const QList<QRect>& parts) {
    std::int64_t area = 0;
    for (const QRect& part : parts) {
        const QRect both = window.intersected(part);
        if (!both.isEmpty())
            area += std::int64_t(both.width()) * both.height();
    }
    return area;
}

QRect frameOf(const QWidget& window) {
    const QMargins margins = expectedFrameMargins(window);
    const QRect client(window.mapToGlobal(QPoint(0, 0)), window.size());
    return client.marginsAdded(margins);
}

QRect availableFor(const QWidget& window) {
    const QWidget* main = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

SideWindowCover coverOf(const SideWindowScene& scene, const QRect& frame) {
    SideWindowCover cover;
    for (const QRect& part : scene.watched)
        cover.watched += frame.intersects(part);
    cover.watchedArea = coveredArea(frame, scene.watched);
    cover.othersArea = coveredArea(frame, scene.others);
    cover.mainArea = coveredArea(frame, {scene.main});
    return cover;
}

QPoint sideWindowOrigin(const SideWindowScene& scene, const QSize& frame) {
    const QRect& room = scene.available;
    const QRect& main = scene.main;
    const int w = frame.width();
    const int h = frame.height();
    // Overlaps change only where an edge of the window meets an edge of a part, so the best
    // places are among those alignments, and the preferred place itself.
    QList<int> xs{room.left(), room.right() + 1 - w, main.right() + 1 + kGap,
                  main.left() - kGap - w};
    QList<int> ys{room.top(), room.bottom() + 1 - h, main.bottom() + 1 + kGap,
                  main.top() - kGap - h, main.top()};
    const auto addEdges = [&](const QRect& r) {
        xs << r.left() - w << r.right() + 1 << r.left() << r.right() + 1 - w;
        ys << r.top() - h << r.bottom() + 1 << r.top() << r.bottom() + 1 - h;
    };
    // Beside the main window a gap apart, or over it.
    addEdges(main.adjusted(-kGap, -kGap, kGap, kGap));
    for (const QRect& r : scene.watched)
        addEdges(r);
    for (const QRect& r : scene.others)
        addEdges(r);
    const auto within = [](int v, int low, int high) {
        return std::clamp(v, low, std::max(low, high));
    };
    for (int& x : xs)
        x = within(x, room.left(), room.right() + 1 - w);
    for (int& y : ys)
        y = within(y, room.top(), room.bottom() + 1 - h);

    const QPoint preferred(within(main.right() + 1 + kGap, room.left(), room.right() + 1 - w),
                           within(main.top(), room.top(), room.bottom() + 1 - h));
    using Cost = std::tuple<SideWindowCover, int>;
    QPoint best = preferred;
    Cost bestCost{};
    bool first = true;
    for (int x : xs) {
        for (int y : ys) {
            const QRect place(x, y, w, h);
            const Cost cost{coverOf(scene, place),
                            std::abs(x - preferred.x()) + std::abs(y - preferred.y())};
            if (first || cost < bestCost) {
                first = false;
                bestCost = cost;
                best = {x, y};
            }
        }
    }
    return best;
}

QMargins expectedFrameMargins(const QWidget& window) {
    const auto marginsOf = [](const QWidget& w) {
        const QRect frame = w.frameGeometry();
        const QRect client = w.geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    };
    const QMargins own = marginsOf(window);
    if (!own.isNull() || !window.parentWidget())
        return own;
    return marginsOf(*window.parentWidget()->window());
}

SideWindowScene sideWindowScene(const QWidget& main, const QWidget* window) {
    SideWindowScene scene;
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    scene.available = screen ? screen->availableGeometry() : QRect();
    scene.main = main.frameGeometry();
    if (const RunView* view = RunView::of(main)) {
        const QPoint origin = main.mapToGlobal(QPoint(0, 0));
        for (const RunView::Part& part : view->watchedParts())
            if (!part.rect.isEmpty())
                scene.watched << part.rect.translated(origin);
    }
    for (const QWidget* other : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != window && other->isWindow() && other->isVisible())
            scene.others << frameOf(*other);
    return scene;
}

void keepOnScreen(QWidget& window) {
    const QRect room = availableFor(window);
    if (room.isEmpty())
        return;
    const QMargins margins = expectedFrameMargins(window);
    const QSize most = room.size().shrunkBy(margins);
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    const QRect frame = QRect(window.pos(), window.size().grownBy(margins));
    QPoint at = frame.topLeft();
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft())
        window.move(at);
}

namespace {

// The frame was foreseen from the main window's; a window manager may frame a resizable window
// more (openbox adds a handle below it). Once the window's own frame is known, it is kept on the
// screen by that.
class FrameCorrection final : public QObject {
public:
    explicit FrameCorrection(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        // Without a window manager no frame ever comes.
        QTimer::singleShot(3000, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_window && m_window->isVisible() &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint) &&
            m_window->frameGeometry() != m_window->geometry()) {
            keepOnScreen(*m_window);
            finish();
        }
        return false;
    }

private:
    void finish() {
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
};

} // namespace

namespace {

constexpr char kSideWindowProperty[] = "selsortSideWindow";

// Lengths along one line of places: each its wish where all fit, else shared out by the wishes.
QList<int> shareOut(const QList<int>& wishes, int room) {
    qint64 total = 0;
    for (int wish : wishes)
        total += wish;
    if (total <= room)
        return wishes;
    QList<int> lengths;
    qint64 before = 0;
    for (int wish : wishes) {
        const int start = int(before * room / std::max<qint64>(total, 1));
        before += wish;
        lengths << int(before * room / std::max<qint64>(total, 1)) - start;
    }
    return lengths;
}

// How much of a window's wished area its place keeps.
double kept(const QSize& wish, const QSize& place) {
    const double area = double(wish.width()) * wish.height();
    if (area <= 0)
        return 1.0;
    return double(std::min(wish.width(), place.width())) * std::min(wish.height(), place.height()) /
           area;
}

struct Candidate {
    QList<QRect> places;
    bool apart = true;
    double worst = 1.0;
    double sum = 0.0;
};

// The windows of `column` stacked at the right of the main window, the others in a row below it.
Candidate tryColumn(const QRect& available, const QRect& main, const QList<ArrangedSize>& sides,
                    quint32 column) {
    const QRect right(QPoint(main.right() + 1, available.top()), available.bottomRight());
    // With no column, the row has the whole width.
    const int rowEnd = column ? std::min(main.right(), available.right()) : available.right();
    const QRect below(QPoint(available.left(), main.bottom() + 1),
                      QPoint(rowEnd, available.bottom()));
    QList<int> heights, widths;
    for (int i = 0; i < sides.size(); ++i)
        (column & (1u << i) ? heights : widths)
            << (column & (1u << i) ? sides[i].preferred.height() : sides[i].preferred.width());
    heights = shareOut(heights, std::max(0, right.height()));
    widths = shareOut(widths, std::max(0, below.width()));
    Candidate candidate;
    int y = right.top();
    int x = below.left();
    int inColumn = 0, inRow = 0;
    for (int i = 0; i < sides.size(); ++i) {
        const ArrangedSize& side = sides[i];
        QRect room;
        if (column & (1u << i)) {
            room = QRect(right.left(), y, right.width(), heights[inColumn++]);
            y += room.height();
        } else {
            room = QRect(x, below.top(), widths[inRow++], below.height());
            x += room.width();
        }
        const QSize size = side.preferred.boundedTo(room.size());
        if (size.width() < side.minimum.width() || size.height() < side.minimum.height() ||
            room.isEmpty())
            candidate.apart = false;
        const double share = kept(side.preferred, size);
        candidate.worst = std::min(candidate.worst, share);
        candidate.sum += share;
        candidate.places << QRect(room.topLeft(), size);
    }
    return candidate;
}

} // namespace

Arrangement arrangeSideBySide(const QRect& available, const QSize& main,
                              const QList<ArrangedSize>& sides) {
    Arrangement arrangement;
    arrangement.main = QRect(available.topLeft(), main);
    // Few side windows are ever open: every split between the column and the row is tried.
    const int count = int(std::min<qsizetype>(sides.size(), 16));
    std::optional<Candidate> best;
    for (quint32 column = 0; column < (1u << count); ++column) {
        Candidate candidate = tryColumn(available, arrangement.main, sides.first(count), column);
        const auto rank = [](const Candidate& c) { return std::tuple(c.apart, c.worst, c.sum); };
        if (!best || rank(candidate) > rank(*best))
            best = std::move(candidate);
    }
    arrangement.apart = best ? best->apart : true;
    for (int i = 0; i < sides.size(); ++i) {
        const ArrangedSize& side = sides[i];
        QRect place = best && i < count ? best->places[i] : QRect(available.topLeft(), QSize());
        if (!arrangement.apart || i >= count) {
            // No room apart: at least its least size, and inside the area.
            arrangement.apart = false;
            place.setSize(place.size().expandedTo(side.minimum).boundedTo(available.size()));
            place.moveLeft(
                std::clamp(place.left(), available.left(),
                           std::max(available.left(), available.right() + 1 - place.width())));
            place.moveTop(
                std::clamp(place.top(), available.top(),
                           std::max(available.top(), available.bottom() + 1 - place.height())));
        }
        arrangement.sides << place;
    }
    return arrangement;
}

int sideWindowOrder(const QWidget& window) {
    return window.property(kSideWindowProperty).toInt();
}

void placeSideWindow(QWidget& window, const QWidget& main) {
    static int placed = 0;
    if (!sideWindowOrder(window))
        window.setProperty(kSideWindowProperty, ++placed);
    const SideWindowScene scene = sideWindowScene(main, &window);
    if (scene.available.isEmpty())
        return;
    const QMargins margins = expectedFrameMargins(window);
    // Shown, the window is as large as its layout needs at least (a Russian footer is wider than
    // the size asked for): placed at that size, it stays on the screen.
    const QSize shown = window.size().expandedTo(window.minimumSizeHint());
    window.resize(shown.boundedTo(scene.available.size().shrunkBy(margins)));
    window.move(sideWindowOrigin(scene, window.size().grownBy(margins)));
    new FrameCorrection(&window);
}
