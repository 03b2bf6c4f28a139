/*
 * Looks for the chart library at run time and asks it for a widget; without a usable library the
 * caller gets null and an error text.
 */
#include "CompareChart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QStringList candidates() {
    const QString chosen = qEnvironmentVariable("SELSORT_CHART_LIBRARY");
    if (!chosen.isEmpty())
        return {chosen};
    QStringList paths{QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/../" SELSORT_CHART_INSTALLED))};
#ifdef SELSORT_CHART_BUILT
    paths << QStringLiteral(SELSORT_CHART_BUILT);
#endif
    return paths;
}

} // namespace

QWidget* loadCompareChart(QAbstractItemModel* model, QWidget* parent, QString* error) {
    const QStringList paths = candidates();
    QString failure;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Destroying a QLibrary does not unload the library, so the widget's code stays in memory
        // after the return.
        QLibrary library(path);
        if (const auto factory =
                reinterpret_cast<CompareChartFactory>(library.resolve(kCompareChartFactory)))
            return factory(model, parent);
        if (failure.isEmpty())
            failure = library.errorString();
    }
    // Empty here when no candidate existed. Loading the first path, which candidates() always
    // supplies, then yields the system's own message.
    if (failure.isEmpty()) {
        QLibrary library(paths.front());
        library.load();
        failure = library.errorString();
    }
    if (error)
        *error = failure;
    return nullptr;
}
