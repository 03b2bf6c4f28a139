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
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <utility>

#ifdef Q_OS_LINUX
#include <csignal>
#endif

namespace {

constexpr auto kFormat = "selsort-recovery-1";
constexpr auto kFormats = "selsort-recovery-";

std::atomic<int> s_copies{0};

// A recovery file of a program of ours that still runs is its own to keep, not a crash's.
bool ownerRunning(qint64 pid) {
#ifdef Q_OS_LINUX
    if (pid <= 0 || pid == QCoreApplication::applicationPid() || ::kill(pid_t(pid), 0) != 0)
        return false;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return exe == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
#else
    Q_UNUSED(pid);
    return false;
#endif
}

} // namespace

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
        remove();
        m_file = fileFor(path);
        changed();
    });
    // A text set before the recovery was made (one recovered) is not left for the next key.
    if (m_modified)
        writeNow();
}

Recovery::~Recovery() {
    // Its listeners may be ending too.
    blockSignals(true);
    if (m_modified && m_document)
        writeNow();
    else if (!m_modified)
        remove();
}

QString Recovery::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

QString Recovery::fileFor(const QString& path) const {
    // The program first, for whoever looks in the folder; then the process, a count and a chance,
    // so that no other recovery has the name: another window on the file, another program of ours
    // on it, or a process of a later day that got the same number.
    const QString program =
        path.isEmpty() ? QStringLiteral("untitled")
                       : QStringLiteral("file-") +
                             QString::fromLatin1(
                                 QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1)
                                     .toHex()
                                     .left(16));
    return m_folder + u'/' +
           QStringLiteral("%1-%2-%3-%4.json")
               .arg(program)
               .arg(QCoreApplication::applicationPid())
               .arg(++s_copies)
               .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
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

bool Recovery::writeNow() {
    m_timer.stop();
    if (!m_document || !m_document->isModified())
        return true;
    QJsonObject object;
    object.insert(QStringLiteral("format"), QLatin1String(kFormat));
    object.insert(QStringLiteral("path"), m_document->path());
    object.insert(QStringLiteral("time"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
    object.insert(QStringLiteral("text"), m_document->text());
    QDir().mkpath(m_folder);
    QString reason;
    // A failure costs only the copy; the next change tries again, and until one is kept the
    // window says so.
    if (!writeFileWhole(m_file, QJsonDocument(object).toJson(QJsonDocument::Compact), &reason)) {
        const QString problem =
            tr("The typing is not protected against a crash: no copy of it can be kept in %1: %2")
                .arg(QDir::toNativeSeparators(m_folder), reason);
        if (problem != m_problem)
            qWarning("%s", qPrintable(problem));
        setProblem(problem);
        return false;
    }
    setProblem({});
    return true;
}

bool Recovery::takeOver(const Entry& entry) {
    if (entry.file == m_file)
        return true;
    if (!writeNow())
        return false;
    discard(entry);
    return true;
}

void Recovery::remove() {
    m_timer.stop();
    QFile::remove(m_file);
    // Saved or discarded: nothing is left to protect.
    setProblem({});
}

void Recovery::setProblem(const QString& problem) {
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged(m_problem);
}

QList<Recovery::Entry> Recovery::pending(const QString& folder) {
    const QDir dir(folder.isEmpty() ? Recovery::folder() : folder);
    const qint64 self = QCoreApplication::applicationPid();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<Entry> entries;
    // The temporary files of a write that was cut short start with a dot and are not listed.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.absoluteFilePath());
        QJsonParseError error{};
        QJsonDocument json;
        if (file.open(QIODevice::ReadOnly))
            json = QJsonDocument::fromJson(file.readAll(), &error);
        const bool read = file.isOpen() && file.error() == QFileDevice::NoError &&
                          error.error == QJsonParseError::NoError;
        const QJsonObject object = json.object();
        const qint64 pid = object.value(QStringLiteral("pid")).toInteger();
        if (ownerRunning(pid))
            continue;
        const QString format = object.value(QStringLiteral("format")).toString();
        if (!read || !json.isObject() || format != QLatin1String(kFormat) ||
            !object.value(QStringLiteral("text")).isString()) {
            // A later version's copy is for it to offer; anything else would only pile up.
            const bool later = read && format != QLatin1String(kFormat) &&
                               format.startsWith(QLatin1String(kFormats));
            if (!later && pid != self &&
                info.fileTime(QFileDevice::FileModificationTime).secsTo(now) > kBrokenAfterSeconds)
                QFile::remove(info.absoluteFilePath());
            continue;
        }
        entries.push_back({info.absoluteFilePath(), object.value(QStringLiteral("path")).toString(),
                           QDateTime::fromString(object.value(QStringLiteral("time")).toString(),
                                                 Qt::ISODateWithMs),
                           object.value(QStringLiteral("text")).toString(), pid});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.time > b.time; });
    // A crash between a recovered window's first copy and the removal of the one it took over
    // leaves two alike: offered once, the other gone.
    QList<Entry> distinct;
    for (const Entry& entry : std::as_const(entries)) {
        const bool twin =
            std::any_of(distinct.cbegin(), distinct.cend(), [&entry](const Entry& kept) {
                return kept.path == entry.path && kept.text == entry.text;
            });
        if (!twin)
            distinct.push_back(entry);
        else if (entry.pid != self)
            discard(entry);
    }
    return distinct;
}

bool Recovery::restore(const Entry& entry, ProgramDocument& document) {
    const bool loaded = !entry.path.isEmpty() && document.load(entry.path);
    if (!loaded)
        document.newProgram();
    document.setText(entry.text);
    return loaded;
}

void Recovery::discard(const Entry& entry) {
    QFile::remove(entry.file);
}
