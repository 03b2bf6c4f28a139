/*
 * Builds two fixed-size reference windows, one empty and one filled with controls, and runs either
 * as a small program. runBaseline drives it: it reads the arguments, creates the application, sets
 * the style, calls the given maker and enters the event loop. When asked to quit at the first
 * paint, it hangs an event filter on the window before showing it, and the filter ends the loop
 * once that paint is over. Both windows measure 802 by 634, so their sizes do not affect a
 * comparison.
 */
#include "Baselines.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>

#include <cstring>

void applyBaselineStyle(QApplication& app) {
    // create returns null when the style is not available; the application then keeps its current
    // one. setStyle takes ownership.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
}

std::unique_ptr<QWidget> makeBareWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("bench_bare_window"));
    window->setFixedSize(802, 634);
    return window;
}

namespace {

QFont pixelFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Starts from the application's palette, so roles other than these two stay as the style has them.
QPalette filled(const QColor& text, const QColor& background) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    return palette;
}

QFrame* panel(QWidget* parent, QRect geometry) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(geometry);
    return frame;
}

// The parent owns the label. A palette also turns on background filling, without which a plain
// label would not paint its Window colour.
QLabel* label(QWidget* parent, QRect geometry, const QString& text, const QFont& font,
              const QPalette* palette = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    if (palette) {
        l->setAutoFillBackground(true);
        l->setPalette(*palette);
    }
    return l;
}

QIcon plainIcon(const QColor& colour) {
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

std::unique_ptr<QWidget> makeSameControlsWindow() {
    auto window = std::make_unique<QWidget>();
    QWidget* w = window.get();
    w->setWindowTitle(QStringLiteral("bench_same_controls"));
    w->setFixedSize(802, 634);

    const QFont small = pixelFont(11);
    const QFont heading = pixelFont(19);
    const QFont listing = pixelFont(21, true);
    const QFont cell = pixelFont(64);
    const QPalette white = filled(Qt::black, Qt::white);
    const QPalette cellColours = filled(QColor(128, 0, 0), QColor(255, 255, 225));

    // The three main panels tile the window exactly: 350 + 452 = 802 across and 581 + 53 = 634
    // down.
    QFrame* left = panel(w, {0, 0, 350, 581});
    auto* scroll = new QScrollArea(left);
    scroll->setGeometry(1, 1, 348, 579);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    // Its minimum height of 636 exceeds the 579 of the scroll area, so there is something to
    // scroll.
    auto* content = new QWidget;
    content->setMinimumHeight(636);
    // Rows are 29 apart but 33 high, so each filled label covers the last 4 pixels of the one
    // above it.
    for (int i = 0; i < 22; ++i)
        label(content, {7, 1 + i * 29, 320, 33},
              QStringLiteral("line %1 of the listing").arg(i + 1, 2), listing, &white);
    scroll->setWidget(content);

    QFrame* right = panel(w, {350, 0, 452, 581});
    QFrame* array = panel(right, {6, 11, 439, 143});
    label(array, {6, 1, 92, 23}, QStringLiteral("Heading:"), heading);
    // Cells are 81 wide at a step of 87, leaving gaps of 6; the fifth spans 354 to 435 inside a
    // panel 439 wide.
    for (int i = 0; i < 5; ++i) {
        label(array, {6 + i * 87, 30, 81, 81}, QStringLiteral("??"), cell, &cellColours);
        label(array, {32 + i * 87, 117, 25, 23}, QString::number(i + 1), heading);
    }
    for (int i = 0; i < 3; ++i) {
        QFrame* variable = panel(right, {6 + i * 91, 157, 89, 117});
        label(variable, {4, 2, 54, 23}, QStringLiteral("V%1:").arg(i), heading);
        label(variable, {4, 31, 81, 81}, QStringLiteral("??"), cell, &cellColours);
    }
    QFrame* screen = panel(right, {1, 352, 450, 228});
    label(screen, {4, 2, 444, 23}, QStringLiteral("Heading:"), heading);
    auto* memo = new QPlainTextEdit(screen);
    memo->setGeometry(1, 26, 448, 201);
    memo->setReadOnly(true);
    memo->setFont(pixelFont(27, true));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QFrame* bottom = panel(w, {0, 581, 802, 53});
    const QColor iconColours[] = {Qt::green, Qt::blue, Qt::red, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QStringLiteral("Btn %1").arg(i + 1), bottom);
        button->setGeometry(9 + i * 82, 6, 81, 43);
        button->setIcon(plainIcon(iconColours[i]));
        button->setIconSize(QSize(24, 24));
    }
    label(bottom, {615, 32, 180, 13}, QStringLiteral("footer label of the window"), small);

    // The timer is configured but not started here, so it adds an object and no wake-ups.
    auto* timer = new QTimer(w);
    timer->setInterval(1000);
    const QKeySequence keys[] = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_F6),
                                 QKeySequence(Qt::Key_F7), QKeySequence(Qt::Key_F8),
                                 QKeySequence(Qt::CTRL | Qt::Key_C)};
    // The actions have shortcuts but nothing connected to them; the window owns them.
    for (const QKeySequence& key : keys) {
        auto* action = new QAction(w);
        action->setShortcut(key);
        w->addAction(action);
    }
    memo->setFocus();
    return window;
}

namespace {

// The window's own Paint comes first in a repaint; its children and the flush follow in the same
// pass, so the queued call runs after all of them.
class FirstPaintFilter final : public QObject {
public:
    // Being a child of the window, the filter is destroyed with it even if no paint ever comes.
    FirstPaintFilter(QWidget* window, std::function<void()> done)
        : QObject(window), m_done(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so later repaints cannot queue the callback again.
            watched->removeEventFilter(this);
            // Using the filter as context drops the queued call if the window, and so the filter,
            // is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_done();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // The event is passed on, so the window still paints itself.
        return false;
    }

private:
    std::function<void()> m_done;
};

} // namespace

// Call this before the window is shown, or its first paint may already be past. The window owns
// the filter.
void onFirstPaint(QWidget* window, std::function<void()> done) {
    window->installEventFilter(new FirstPaintFilter(window, std::move(done)));
}

bool quitAtFirstPaintRequested(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--quit-at-first-paint") == 0)
            return true;
    return false;
}

// make is a function and not a finished window because widgets may be created only after
// QApplication. The window is declared after the application, so it is destroyed before it.
int runBaseline(int argc, char* argv[], std::unique_ptr<QWidget> (*make)()) {
    // Read before QApplication is constructed, since that may remove arguments it recognises from
    // argv.
    const bool quit = quitAtFirstPaintRequested(argc, argv);
    QApplication app(argc, argv);
    applyBaselineStyle(app);
    std::unique_ptr<QWidget> window = make();
    if (quit)
        onFirstPaint(window.get(), [] { QCoreApplication::quit(); });
    window->show();
    return app.exec();
}
