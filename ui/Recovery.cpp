/*
 * Keeps a JSON copy of a document's unsaved text and finds such copies again later. A text change
 * starts a single-shot timer whose timeout calls writeNow(); a save, or text that is no longer
 * modified, removes the copy. The destructor decides between a last write and the removal.
 * pending(), restore() and discard() need no Recovery object: they work from the folder and its
 * entries, and pending() filters on the format and pid that writeNow() stored.
 */
#include "Recovery.h"

#include "ProgramDocument.h"
#include "SafeWrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

#ifdef Q_OS_LINUX
#include <csignal>
#endif

namespace {

constexpr auto kFormat = "selsort-recovery-1";

// Shared by the recoveries of this process, so that two untitled documents get the numbers 1 and 2
// and not the same file.
std::atomic<int> s_untitled{0};

// A recovery file of a program of ours that still runs is its own to keep, not a crash's.
bool ownerRunning(qint64 pid) {
#ifdef Q_OS_LINUX
    // Signal 0 sends nothing and only tells whether the process can be signalled. A missing pid
    // reads as 0 and counts as not running, and so does this process's own pid, so such files are
    // still listed.
    if (pid <= 0 || pid == QCoreApplication::applicationPid() || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A pid may have passed to another program since, so the process must also run the same
    // executable as this one.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return exe == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
#else
    Q_UNUSED(pid);
    return false;
#endif
}

} // namespace

// m_folder is declared before m_file and so is set first, which fileFor() needs to build the name.
Recovery::Recovery(ProgramDocument& document, const QString& folder, QObject* parent)
    : QObject(parent), m_document(&document), m_modified(document.isModified()),
      m_folder(folder.isEmpty() ? Recovery::folder() : folder), m_file(fileFor(document.path())) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &Recovery::writeNow);
    connect(&document, &ProgramDocument::textChanged, this, &Recovery::changed);
    connect(&document, &ProgramDocument::saved, this, &Recovery::remove);
    connect(&document, &ProgramDocument::modifiedChanged, this,
            [this](bool modified) { m_modified = modified; });
    connect(&document, &ProgramDocument::pathChanged, this, [this](const QString& path) {
        // The old copy must go while m_file still names it; after the next line it could no longer
        // be found. changed() then starts the timer for the new name if there is still something
        // to keep.
        remove();
        m_file = fileFor(path);
        changed();
    });
}

// When the document went first with changes unsaved, neither branch runs and the last copy written
// stays on the disk.
Recovery::~Recovery() {
    if (m_modified && m_document)
        writeNow();
    else if (!m_modified)
        remove();
}

QString Recovery::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

// Each call with an empty path takes a new number, so the result is kept in m_file and not worked
// out again for each write.
QString Recovery::fileFor(const QString& path) const {
    // A name from the path, so that a program opened again keeps its one file; two programs of
    // ours each have their own untitled numbers.
    const QString name =
        path.isEmpty() ? QStringLiteral("untitled-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++s_untitled)
                       : QStringLiteral("file-") +
                             QString::fromLatin1(
                                 QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1)
                                     .toHex()
                                     .left(16));
    return m_folder + u'/' + name + QStringLiteral(".json");
}

void Recovery::changed() {
    if (!m_document->isModified()) {
        m_timer.stop();
        remove();
        return;
    }
    // Not restarted by each key: steady typing is kept every interval all the same.
    if (!m_timer.isActive())
        m_timer.start();
}

void Recovery::writeNow() {
    // Stopped here too, so that a direct call is not followed by a second write of the same text.
    m_timer.stop();
    if (!m_document || !m_document->isModified())
        return;
    QJsonObject object;
    object.insert(QStringLiteral("format"), QLatin1String(kFormat));
    object.insert(QStringLiteral("path"), m_document->path());
    object.insert(QStringLiteral("time"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    object.insert(QStringLiteral("text"), m_document->text());
    QDir().mkpath(m_folder);
    QString reason;
    // A failure costs only the copy; the next change tries again.
    if (!writeFileWhole(m_file, QJsonDocument(object).toJson(QJsonDocument::Compact), &reason))
        qWarning("%s", qPrintable(tr("Cannot keep a copy of the typing in %1: %2")
                                      .arg(QDir::toNativeSeparators(m_file), reason)));
}

void Recovery::remove() {
    m_timer.stop();
    QFile::remove(m_file);
}

QList<Recovery::Entry> Recovery::pending(const QString& folder) {
    const QDir dir(folder.isEmpty() ? Recovery::folder() : folder);
    QList<Entry> entries;
    // The temporary files of a write that was cut short start with a dot and are not listed.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Damaged JSON gives an empty object, whose format does not match, so the file is passed
        // over and not offered.
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        if (object.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
            ownerRunning(object.value(QStringLiteral("pid")).toInteger()))
            continue;
        entries.push_back({info.absoluteFilePath(), object.value(QStringLiteral("path")).toString(),
                           QDateTime::fromString(object.value(QStringLiteral("time")).toString(),
                                                 Qt::ISODateWithMs),
                           object.value(QStringLiteral("text")).toString()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.time > b.time; });
    return entries;
}

bool Recovery::restore(const Entry& entry, ProgramDocument& document) {
    // A program whose file no longer loads still gets its text back, as a new program.
    if (entry.path.isEmpty() || !document.load(entry.path))
        document.newProgram();
    // Set after loading, since loading would replace the restored text with the file's.
    document.setText(entry.text);
    discard(entry);
    // True when the document now stands for the entry's own file, false for an untitled entry. The
    // entry's path is made absolute for the comparison.
    return !entry.path.isEmpty() && document.path() == QFileInfo(entry.path).absoluteFilePath();
}

void Recovery::discard(const Entry& entry) {
    QFile::remove(entry.file);
}
