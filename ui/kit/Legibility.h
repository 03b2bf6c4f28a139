#pragma once

#include <QColor>

// WCAG 2's contrast between two colours, from 1 (the same) to 21 (black on white); text needs
// 4.5 to be read by most, from the back of a classroom too.
double contrastRatio(const QColor& one, const QColor& other);

// Names, indices and headings beside the values: quieter than the values, yet 4.5:1 or more on
// the face colour, where silver gave 1.6.
QColor headingColour(const QColor& face);
