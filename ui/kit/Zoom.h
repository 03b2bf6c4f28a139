#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QWidget;

// One zoom for a window's texts, as editors have: Ctrl++ and Ctrl+− step it, Ctrl+0 puts it
// back, and Ctrl+wheel over a watched view steps it too. Views that size themselves read
// factor() when changed() is emitted; plain ones hand their font over to scaleFont().
class Zoom final : public QObject {
    Q_OBJECT

public:
    explicit Zoom(QWidget& window);

    double factor() const;
    int step() const { return m_step; }
    // A size of base pixels at the zoom, never below one pixel.
    int pixels(int base) const;

    void zoomIn();
    void zoomOut();
    void reset();

    // Ctrl+wheel over the widget (over its viewport, for a scroll area) zooms.
    void watch(QWidget* widget);
    // Keeps the widget's font at base pixels times the factor, its family and weight its own.
    void scaleFont(QWidget* widget, int basePixels);

    QAction* inAction() const { return m_in; }
    QAction* outAction() const { return m_out; }
    QAction* resetAction() const { return m_reset; }

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Scaled {
        QPointer<QWidget> widget;
        int base;
    };
    void setStep(int step);
    void apply(const Scaled& scaled) const;

    int m_step = 0;
    std::vector<Scaled> m_scaled;
    QAction* m_in;
    QAction* m_out;
    QAction* m_reset;
};
