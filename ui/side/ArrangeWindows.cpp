/*
 * Moves and resizes a main window and its side windows into one layout and back again. toggle
 * chooses between arrange, which notes where each window is before moving it, and restore, which
 * uses those notes and drops them. The arrangers of several main windows also share one list,
 * through which each turns its own action off while another's window is active.
 */
#include "side/ArrangeWindows.h"

#include "side/Placement.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Entries turn null when their arranger is destroyed and are cleared out when the next one is
// made.
QList<QPointer<ArrangeWindows>>& arrangers() {
    static QList<QPointer<ArrangeWindows>> all;
    return all;
}

} // namespace

ArrangeWindows::ArrangeWindows(QWidget& main, SideWindows sideWindows)
    : QObject(&main), m_main(main), m_sideWindows(std::move(sideWindows)) {
    setObjectName(QStringLiteral("ArrangeWindows"));
    if (!m_sideWindows)
        m_sideWindows = [this] { return openSideWindows(m_main); };
    m_action = new QAction(tr("Arrange windows"), &main);
    m_action->setObjectName(QStringLiteral("aArrangeWindows"));
    m_action->setShortcut(QKeySequence(Qt::Key_F11));
    // Side windows are made later and by others; the key is to work there as well.
    m_action->setShortcutContext(Qt::ApplicationShortcut);
    main.addAction(m_action);
    connect(m_action, &QAction::triggered, this, &ArrangeWindows::toggle);
    // Each window of a run has the key application-wide; of two, the active window's acts, as
    // Qt would fire neither.
    arrangers().removeAll(nullptr);
    arrangers() << this;
    connect(qApp, &QApplication::focusChanged, this, &ArrangeWindows::updateEnabled);
}

bool ArrangeWindows::claims(const QWidget* window) const {
    return window && (window == &m_main ||
                      (window->parentWidget() && window->parentWidget()->window() == &m_main));
}

// With main windows A and B, a side window of A being active turns B's action off and leaves A's
// on. If no arranger claims the active window, all stay on.
void ArrangeWindows::updateEnabled() {
    const QWidget* active = QApplication::activeWindow();
    bool another = false;
    for (const QPointer<ArrangeWindows>& other : std::as_const(arrangers()))
        another = another || (other && other != this && other->claims(active));
    m_action->setEnabled(!another || claims(active));
}

QList<QWidget*> ArrangeWindows::openSideWindows(const QWidget& main) {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &main && window->isVisible() && sideWindowOrder(*window) &&
            window->parentWidget() && window->parentWidget()->window() == &main)
            windows << window;
    }
    // In the order they were opened, so that each press lays them out alike.
    std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return sideWindowOrder(*a) < sideWindowOrder(*b);
    });
    return windows;
}

void ArrangeWindows::toggle() {
    if (m_arranged)
        restore();
    else
        arrange();
}

// Notes the places anew on each call, so restore goes back to where the windows stood just before
// the last one.
void ArrangeWindows::arrange() {
    const QScreen* screen = m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QList<QWidget*> sides = m_sideWindows();
    QList<QWidget*> windows{&m_main};
    windows += sides;
    QList<ArrangedSize> sizes;
    m_saved.clear();
    for (QWidget* window : windows) {
        // The position includes the frame and the size does not, which is what move and resize
        // take in restore.
        m_saved << Saved{window, window->frameGeometry().topLeft(), window->size()};
        if (window == &m_main)
            continue;
        const QMargins margins = expectedFrameMargins(*window);
        // A window without a layout has an invalid size hint of -1 by -1; expandedTo lifts it to
        // the set minimum.
        const QSize least = window->minimumSizeHint()
                                .expandedTo(window->minimumSize())
                                .boundedTo(window->maximumSize());
        sizes << ArrangedSize{window->size().grownBy(margins), least.grownBy(margins)};
    }
    // sizes leaves out the main window, so entry i of the result belongs to sides[i].
    const Arrangement arrangement =
        arrangeSideBySide(screen->availableGeometry(), m_main.frameGeometry().size(), sizes);
    m_main.move(arrangement.main.topLeft());
    for (int i = 0; i < sides.size(); ++i) {
        QWidget* window = sides[i];
        const QRect frame = arrangement.sides[i];
        // The arrangement counts frames and resize does not, so the margins added above come off
        // again.
        window->resize(frame.size().shrunkBy(expectedFrameMargins(*window)));
        window->move(frame.topLeft());
    }
    m_arranged = true;
}

void ArrangeWindows::restore() {
    // Windows closed since are put back too, for when they are opened again; windows opened since
    // stay where they are.
    for (const Saved& saved : std::as_const(m_saved)) {
        if (!saved.window)
            continue;
        saved.window->resize(saved.size);
        saved.window->move(saved.framePosition);
    }
    m_saved.clear();
    m_arranged = false;
}
