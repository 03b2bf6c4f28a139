#pragma once

#include <QString>

class QAbstractItemModel;
class QWidget;

// The chart of a comparison over sizes lives in a library of its own, loaded when the Compare
// window is first made, so that start-up never loads Qt Charts.
extern "C" {
// The library's one entry: a chart view drawing each column of `model` after the first (the
// sizes) as a line, redrawn whenever the model is reset. The model is a SizesModel.
using CompareChartFactory = QWidget* (*)(QAbstractItemModel* model, QWidget* parent);
}
inline constexpr char kCompareChartFactory[] = "selsortCompareChart";

// The chart from the library beside the program (or SELSORT_CHART_LIBRARY); null, and the reason
// in `error`, when there is none.
QWidget* loadCompareChart(QAbstractItemModel* model, QWidget* parent, QString* error);
