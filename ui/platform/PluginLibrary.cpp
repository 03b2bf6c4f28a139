/*
 * Finds a function in a shared library by trying candidate paths in order, and passes on Qt's
 * reason when none gives it.
 */
#include "platform/PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

PluginEntry resolvePluginEntry(const char* variable, const char* installed, const char* built,
                               const char* entry, QString* error) {
    QStringList paths;
    const QString chosen = qEnvironmentVariable(variable);
    if (!chosen.isEmpty()) {
        // Replaces both other paths, so a wrong one fails instead of falling back.
        paths << chosen;
    } else {
        paths << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                                 QString::fromUtf8(installed));
        if (built && *built)
            paths << QString::fromUtf8(built);
    }
    QString failure;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: what it made outlives this object.
        QLibrary library(path);
        if (const QFunctionPointer found = library.resolve(entry))
            return reinterpret_cast<PluginEntry>(found);
        // The first candidate's reason is kept, as that path is preferred.
        if (failure.isEmpty())
            failure = library.errorString();
    }
    // Empty when no candidate exists on disk: loading the first path, which the list always has,
    // makes Qt word the reason.
    if (failure.isEmpty()) {
        QLibrary library(paths.front());
        library.load();
        failure = library.errorString();
    }
    if (error)
        *error = failure;
    return nullptr;
}
