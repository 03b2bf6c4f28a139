#pragma once

#include <functional>

class QWidget;

// Runs `work` once, just after the window's first frame has been drawn (its first paint, its
// children's and the flush), so that start-up draws the window before it pays for what the first
// frame does not show.
void afterFirstPaint(QWidget& window, std::function<void()> work);
