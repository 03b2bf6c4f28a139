#include "CompareChart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <QWidget>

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
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path) && &path != &paths.back())
            continue;
        QLibrary library(path);
        const auto factory =
            reinterpret_cast<CompareChartFactory>(library.resolve(kCompareChartFactory));
        if (factory)
            return factory(model, parent);
        if (error)
            *error = library.errorString();
    }
    return nullptr;
}
