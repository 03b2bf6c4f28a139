/*
 * Finds the chart library's entry by its name and calls it at once, or gives null when no entry
 * was found.
 */
#include "platform/PluginLibrary.h"
#include "plugins/CompareChart.h"

#ifndef SELSORT_CHART_BUILT
#define SELSORT_CHART_BUILT ""
#endif

QWidget* loadCompareChart(QAbstractItemModel* model, QWidget* parent, QString* error) {
    const auto factory = reinterpret_cast<CompareChartFactory>(
        resolvePluginEntry("SELSORT_CHART_LIBRARY", SELSORT_CHART_INSTALLED, SELSORT_CHART_BUILT,
                           kCompareChartFactory, error));
    return factory ? factory(model, parent) : nullptr;
}
