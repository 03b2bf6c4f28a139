/*
 * Draws push button labels and the keyboard focus ring itself and leaves other elements to the
 * base style. When focus moves, FocusRing puts a QFocusFrame on the newly focused button or text
 * editor. The frame asks the style for its margins, mask and stacking through pixelMetric and
 * styleHint, and is painted by the CE_FocusFrame case of drawControl. Painting and mask share
 * kFocusRingWidth, so that what is drawn is just what the mask leaves visible.
 */
#include "platform/SelsortStyle.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>

SelsortStyle::SelsortStyle(QStyle* base) : QProxyStyle(base) {}

void SelsortStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case CE_PushButtonLabel:
        drawButtonLabel(option, painter, widget);
        return;
    case CE_FocusFrame: {
        painter->save();
        painter->setPen(Qt::NoPen);
        // Dark enough for 3:1 against the grey edges of the panels and buttons beside it too.
        painter->setBrush(option->palette.color(QPalette::Highlight).darker(200));
        const QRect outer = option->rect;
        const int w = kFocusRingWidth;
        painter->drawRect(QRect(outer.left(), outer.top(), outer.width(), w));
        // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 19 and a
        // width of 2, the strip starts at 18 and covers 18 and 19. The side strips leave out the
        // corners, which the top and bottom ones have painted.
        painter->drawRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w));
        painter->drawRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w));
        painter->drawRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w));
        painter->restore();
        return;
    }
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

// The image and the caption centred together, kIconSpacing apart, as the layout has them.
void SelsortStyle::drawButtonLabel(const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // With only a picture or only a caption there is no pair to centre, so the base style draws
    // it.
    if (!button || button->icon.isNull() || button->text.isEmpty()) {
        QProxyStyle::drawControl(CE_PushButtonLabel, option, painter, widget);
        return;
    }
    QRect area = button->rect;
    // A pressed or checked button moves picture and caption together, since both are placed from
    // this area.
    if (button->state & (State_On | State_Sunken))
        area.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                       proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
    const bool enabled = button->state & State_Enabled;
    QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && (button->state & State_HasFocus))
        mode = QIcon::Active;
    const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
    const qreal scale = painter->device()->devicePixelRatio();
    const QPixmap pixmap = button->icon.pixmap(button->iconSize, scale, mode, state);

    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
        flags |= Qt::TextHideMnemonic;
    const int textWidth = button->fontMetrics.horizontalAdvance(button->text);
    const QSize icon = button->iconSize;
    // In an area 100 wide from 0, a 24-pixel icon, a spacing of 4 and a text of 40 make 68, so the
    // pair starts at 16. A pair wider than the area sticks out on both sides.
    const int left = area.left() + (area.width() - (icon.width() + kIconSpacing + textWidth)) / 2;
    const QRect iconRect(left, area.top() + (area.height() - icon.height()) / 2, icon.width(),
                         icon.height());
    const QRect textRect(iconRect.right() + 1 + kIconSpacing, area.top(), textWidth + 1,
                         area.height());
    proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
    proxy()->drawItemText(painter, textRect, flags, button->palette, enabled, button->text,
                          QPalette::ButtonText);
}

int SelsortStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    // The ring lies on the control's own edge: the buttons touch each other.
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int SelsortStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_FocusFrame_Mask) {
        // Only the ring: the frame lies over the control and must not hide it.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData); mask && option) {
            // With a width of 2, a 100 by 30 frame loses its inner 96 by 26 and keeps the border.
            const int w = kFocusRingWidth;
            mask->region = QRegion(option->rect) - QRegion(option->rect.adjusted(w, w, -w, -w));
        }
        // A non-zero answer tells QFocusFrame to apply the region.
        return 1;
    }
    // Over the control: beneath it the ring would be hidden by the control itself.
    if (hint == SH_FocusFrame_AboveWidget)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

// Accepts null, which focusChanged passes when no widget has the focus.
bool ringed(const QWidget* widget) {
    return widget && (qobject_cast<const QPushButton*>(widget) ||
                      qobject_cast<const QPlainTextEdit*>(widget));
}

class FocusRing final : public QObject {
public:
    explicit FocusRing(QApplication& app) : QObject(&app) {
        connect(&app, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

private:
    void follow(QWidget* now) {
        // Qt sets this attribute on the window when the focus is moved from the keyboard, so a
        // mouse click alone brings up no ring. The null check in ringed() must come first.
        const bool show = ringed(now) && now->window()->testAttribute(Qt::WA_KeyboardFocusChange);
        if (!show) {
            // Detaching hides the frame but keeps it for the next control.
            if (m_frame)
                m_frame->setWidget(nullptr);
            return;
        }
        // One frame serves a window until the focus enters another. If the frame was destroyed
        // along with its old window, the QPointer reads null and a new one is made.
        if (!m_frame || m_frame->window() != now->window()) {
            delete m_frame;
            m_frame = new QFocusFrame(now->window());
            m_frame->setObjectName(QStringLiteral("FocusRing"));
        }
        m_frame->setWidget(now);
    }

    QPointer<QFocusFrame> m_frame;
};

} // namespace

void installFocusRing(QApplication& app) {
    // Owned by the application through its QObject parent, so nothing else needs to keep or delete
    // it.
    new FocusRing(app);
}
