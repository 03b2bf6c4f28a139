#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QAction;
class QWidget;

// The Arrange windows command: lays a main window and its open side windows side by side over
// the screen's available area, the main window keeping its size; the next time puts every window
// that is still there back where it was.
class ArrangeWindows final : public QObject {
    Q_OBJECT

public:
    using SideWindows = std::function<QList<QWidget*>()>;

    // sideWindows: the side windows open when asked; by default every visible window placed as a
    // side window of `main`.
    explicit ArrangeWindows(QWidget& main, SideWindows sideWindows = {});

    // Window-wide in each of the application's windows, as its key works in a side window too.
    QAction* action() const { return m_action; }
    bool arranged() const { return m_arranged; }
    void toggle();
    void arrange();
    void restore();

    // The visible top-level windows that were placed as side windows of `main`, in the order
    // they were first placed.
    static QList<QWidget*> openSideWindows(const QWidget& main);

private:
    // Whether `window` is the main window or one of its side windows.
    bool claims(const QWidget* window) const;
    void updateEnabled();

    struct Saved {
        QPointer<QWidget> window;
        QPoint framePosition;
        QSize size;
    };

    QWidget& m_main;
    SideWindows m_sideWindows;
    QAction* m_action = nullptr;
    QList<Saved> m_saved;
    bool m_arranged = false;
};
