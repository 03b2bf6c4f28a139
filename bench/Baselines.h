#pragma once

// Reference windows that selsort's start-up and memory are compared with: what any program with
// one empty window, or with the same controls as TForm1, cannot avoid paying.

#include <QWidget>

#include <functional>
#include <memory>

class QApplication;

// The style the baselines share with selsort, so that the comparison is not about the style.
void applyBaselineStyle(QApplication& app);

std::unique_ptr<QWidget> makeBareWindow();

// The kinds and numbers of TForm1's controls at fixed positions, each configured once.
std::unique_ptr<QWidget> makeSameControlsWindow();

// Calls done once the window's first paint, its children's and the flush have all happened.
void onFirstPaint(QWidget* window, std::function<void()> done);

// Whether a baseline program was asked to quit at its first paint.
bool quitAtFirstPaintRequested(int argc, char* argv[]);

// The main of a baseline program: shows the window and runs the loop.
int runBaseline(int argc, char* argv[], std::unique_ptr<QWidget> (*make)());
