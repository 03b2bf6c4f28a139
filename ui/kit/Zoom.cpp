/*
 * Keeps one zoom step for a window and turns it into a factor from a fixed table. The three
 * actions and Ctrl+wheel over watched widgets all end in setStep, which rescales the registered
 * fonts, updates the actions and then emits changed().
 */
#include "kit/Zoom.h"

#include "kit/WindowAction.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Steps as browsers take them: fine near 1, coarser further out.
constexpr std::array kFactors{0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// Index of 1.0 in the table. Steps count from it, so they run from -4 (0.5) to 7 (3.0); a factor
// added below 1.0 moves this index.
constexpr int kOne = 4;

} // namespace

Zoom::Zoom(QWidget& window) : QObject(&window) {
    // Ctrl+= is there because plus shares that key on many keyboards and would otherwise need
    // Shift.
    m_in = addWindowAction(window, this, "aZoomIn", tr("Zoom in"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                            QKeySequence(Qt::CTRL | Qt::Key_Equal),
                            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    m_out =
        addWindowAction(window, this, "aZoomOut", tr("Zoom out"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    m_reset = addWindowAction(window, this, "aZoomReset", tr("Actual size"),
                              {QKeySequence(Qt::CTRL | Qt::Key_0),
                               QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)});
    connect(m_in, &QAction::triggered, this, &Zoom::zoomIn);
    connect(m_out, &QAction::triggered, this, &Zoom::zoomOut);
    connect(m_reset, &QAction::triggered, this, &Zoom::reset);
}

double Zoom::factor() const {
    return kFactors[static_cast<std::size_t>(m_step + kOne)];
}

int Zoom::pixels(int base) const {
    // Rounded to the nearest pixel: a base of 14 at 1.25 is 17.5 and gives 18.
    return std::max(1, static_cast<int>(std::lround(base * factor())));
}

void Zoom::zoomIn() {
    setStep(m_step + 1);
}

void Zoom::zoomOut() {
    setStep(m_step - 1);
}

void Zoom::reset() {
    setStep(0);
}

void Zoom::setStep(int step) {
    // A step past either end is clamped to the current one and returns below, with no changed().
    step = std::clamp(step, -kOne, static_cast<int>(kFactors.size()) - 1 - kOne);
    if (step == m_step)
        return;
    m_step = step;
    // Fonts come before the signal, so that whoever measures text on changed() sees the new sizes.
    for (const Scaled& scaled : m_scaled)
        apply(scaled);
    m_in->setEnabled(m_step + kOne < static_cast<int>(kFactors.size()) - 1);
    m_out->setEnabled(m_step > -kOne);
    Q_EMIT changed();
}

void Zoom::watch(QWidget* widget) {
    // A scroll area gets its wheel events through its viewport, so the filter has to sit there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    widget->installEventFilter(this);
}

void Zoom::scaleFont(QWidget* widget, int basePixels) {
    m_scaled.push_back({widget, basePixels});
    apply(m_scaled.back());
}

void Zoom::apply(const Scaled& scaled) const {
    // The QPointer is null once the widget is destroyed; its entry stays in the list and is
    // skipped.
    if (!scaled.widget)
        return;
    QFont font = scaled.widget->font();
    // Worked out from the base, not the current size, so rounding does not build up over many
    // steps.
    font.setPixelSize(pixels(scaled.base));
    scaled.widget->setFont(font);
}

bool Zoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta > 0)
                zoomIn();
            else if (delta < 0)
                zoomOut();
            // Swallowed even when the vertical delta is 0, so that the view does not scroll while
            // Ctrl is held.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
