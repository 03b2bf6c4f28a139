/*
 * Works out which folder a file dialog starts in and which path a save proposes, with one
 * remembered folder kept in the settings. Paths in the examples' folder are recognised first, so
 * they neither become the remembered folder nor get proposed as they stand.
 */
#include "editing/ProgramFolders.h"

#include "Catalogue.h"
#include "Language.h"
#include "ProgramDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace folders {

namespace {

const QString kFolderKey = QStringLiteral("lastProgramFolder");

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder yet: the home folder rather than the current one.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString startFolder() {
    // Checked at each call, as the folder may have been deleted or its drive unplugged since it
    // was stored.
    const QString last = QSettings().value(kFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : documentsFolder();
}

void rememberFolderOf(const QString& file) {
    if (file.isEmpty() || isExample(file))
        return;
    QSettings().setValue(kFolderKey, QFileInfo(file).absolutePath());
}

bool isExample(const QString& file) {
    const QString folder = examples::folder();
    if (folder.isEmpty() || file.isEmpty())
        return false;
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The folders are compared in canonical form, so a link or a ".." in either path does not hide
    // a match.
    QString in = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    // The translated ones are in a folder of their own within.
    if (QFileInfo(in).dir().canonicalPath() == canonical &&
        language::named(QFileInfo(in).fileName()))
        in = canonical;
    return in == canonical;
}

QString proposedPath(const ProgramDocument& document) {
    if (!document.isUntitled() && !isExample(document.path()))
        return document.path();
    QString base =
        document.isUntitled() ? QString() : QFileInfo(document.path()).completeBaseName();
    if (base.isEmpty()) {
        // The heading may stand at the start of any line and in any case: "Program Sort;" gives
        // "Sort".
        static const QRegularExpression heading(
            QStringLiteral(R"(^\s*program\s+([A-Za-z_][A-Za-z0-9_]*))"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = heading.match(document.text());
        base = match.hasMatch() ? match.captured(1) : QStringLiteral("program");
    }
    const QDir folder(startFolder());
    QString name = base + QStringLiteral(".pas");
    // With Sort.pas and Sort_2.pas there already, this ends at Sort_3.pas.
    for (int n = 2; folder.exists(name); ++n)
        name = QStringLiteral("%1_%2.pas").arg(base).arg(n);
    return folder.filePath(name);
}

} // namespace folders
