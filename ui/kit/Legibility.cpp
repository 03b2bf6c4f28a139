/*
 * Computes WCAG contrast from the relative luminance of sRGB colours, and uses it to pick a
 * readable grey.
 */
#include "kit/Legibility.h"

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor headingColour(const QColor& face) {
    // The lightest grey that still reads: darkened step by step until it does.
    QColor grey(0x80, 0x80, 0x80);
    // On white, 128 gives about 3.95 and 120 about 4.4, so the loop stops at 112 with about 4.95.
    // Sixteen steps of 8 lead from 128 to exactly 0, so no channel goes negative. It only darkens,
    // so it counts on a light face.
    while (contrastRatio(grey, face) < 4.6 && grey.value() > 0)
        grey = QColor(grey.red() - 8, grey.green() - 8, grey.blue() - 8);
    return grey;
}
