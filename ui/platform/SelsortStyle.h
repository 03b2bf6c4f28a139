#pragma once

#include <QProxyStyle>

class QApplication;

// Fusion with two changes the layout asks for: 4 px between a button's image and its caption,
// and a focus ring that can be seen from the back of a classroom (2 px of dark blue, over 3:1
// against the button face, the screen's cream and the grey edges beside them), on the buttons and
// the screen text.
class SelsortStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit SelsortStyle(QStyle* base);

    static constexpr int kIconSpacing = 4;
    static constexpr int kFocusRingWidth = 2;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    void drawButtonLabel(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;
};

// Shows the ring on whichever button or screen text has the focus, once the keyboard has moved
// the focus in that window, as Fusion shows its own; focus itself is left alone.
void installFocusRing(QApplication& app);
