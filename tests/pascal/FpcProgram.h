#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

// What fpc left: its exit status (-1 when it did not finish), what it wrote, and the program.
struct FpcCompiled {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

namespace fpccache {

inline const QByteArray& version() {
    static const QByteArray text = [] {
        QProcess fpc;
        fpc.start(QStringLiteral(FPC_BINARY), {QStringLiteral("-iW")});
        return fpc.waitForFinished(60000) ? fpc.readAllStandardOutput() : QByteArray();
    }();
    return text;
}

// The entry's payload followed by its SHA-256, so that a torn or altered entry is told apart.
inline QByteArray sealed(const QByteArray& payload) {
    return payload + QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

inline bool unsealed(const QByteArray& entry, QByteArray& payload) {
    constexpr int digest = 32;
    if (entry.size() < digest)
        return false;
    payload = entry.first(entry.size() - digest);
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256) == entry.last(digest);
}

} // namespace fpccache

// fpc compiles `source` (with the `units` it uses beside it) into `binary`, in binary's folder.
// The release and the sanitizer pass compile the same programs, and fpc is most of these tests'
// time: a compile is kept in FPC_CACHE_DIR, keyed by fpc, its options, the file names and bytes
// it reads, and the second compile of the same copies the first one's result.
inline FpcCompiled fpcCompile(const QStringList& options, const QString& source,
                              const QString& binary, const QStringList& units = {}) {
    const QString folder = QFileInfo(binary).absolutePath();
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(QByteArrayLiteral(FPC_BINARY "\n"));
    key.addData(fpccache::version());
    key.addData(options.join(QChar('\n')).toUtf8());
    for (const QString& file : QStringList(source) + units) {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = input.readAll();
        // The names too: fpc writes them into its messages and the line information.
        key.addData("\n" + QFileInfo(file).fileName().toUtf8() + "\n" +
                    QByteArray::number(bytes.size()) + "\n");
        key.addData(bytes);
    }
    key.addData("\n" + QFileInfo(binary).fileName().toUtf8());
#ifdef FPC_CACHE_DIR
    const QString entryPath =
        QStringLiteral(FPC_CACHE_DIR "/") + QString::fromLatin1(key.result().toHex());
    QFile entry(entryPath);
    QByteArray payload;
    if (entry.open(QIODevice::ReadOnly) && fpccache::unsealed(entry.readAll(), payload)) {
        FpcCompiled kept;
        QByteArray program;
        QDataStream in(payload);
        in >> kept.status >> kept.out >> kept.err >> program;
        QFile out(binary);
        if (in.status() == QDataStream::Ok && in.atEnd() &&
            (program.isEmpty() ||
             (out.open(QIODevice::WriteOnly) && out.write(program) == program.size() &&
              out.setPermissions(out.permissions() | QFileDevice::ExeOwner))))
            return kept;
    }
#endif
    for (const QString& unit : units) {
        const QString copy = QDir(folder).filePath(QFileInfo(unit).fileName());
        if (!QFile::exists(copy) && !QFile::copy(unit, copy))
            return {};
    }
    QProcess fpc;
    fpc.setWorkingDirectory(folder);
    fpc.start(QStringLiteral(FPC_BINARY),
              options + QStringList{"-FE" + folder, "-o" + binary, source});
    if (!fpc.waitForFinished(120000))
        return {};
    FpcCompiled compiled{fpc.exitStatus() == QProcess::NormalExit ? fpc.exitCode() : -1,
                         fpc.readAllStandardOutput(), fpc.readAllStandardError()};
    if (compiled.status < 0)
        return compiled;
#ifdef FPC_CACHE_DIR
    QByteArray program;
    if (compiled.status == 0) {
        QFile made(binary);
        if (!made.open(QIODevice::ReadOnly))
            return compiled;
        program = made.readAll();
    }
    payload.clear();
    QDataStream write(&payload, QIODevice::WriteOnly);
    write << compiled.status << compiled.out << compiled.err << program;
    // Written under another name and renamed: a reader sees a whole entry or none.
    QDir().mkpath(QStringLiteral(FPC_CACHE_DIR));
    QSaveFile save(entryPath);
    if (save.open(QIODevice::WriteOnly)) {
        save.write(fpccache::sealed(payload));
        save.commit();
    }
#endif
    return compiled;
}

// One generated program compiled by Free Pascal and run, for the tests that compare a unit of
// ours with what fpc prints. The text is written as it is given: a test that needs CP1251
// gives CP1251 bytes.
class FpcProgram {
public:
    // Compiled as the school Pascal means it: objfpc mode, range and overflow checks on.
    bool compile(const QTemporaryDir& work, const QString& name, const QByteArray& text) {
        const QString source = work.filePath(name + QStringLiteral(".pas"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
        file.close();
        m_binary = work.filePath(name);
        const FpcCompiled compiled =
            fpcCompile({"-Mobjfpc", "-Cr", "-Co", "-v0"}, source, m_binary);
        m_log = compiled.out + compiled.err;
        return compiled.status == 0;
    }

    struct Run {
        int status = -1;
        QByteArray out;
    };

    Run run(const QByteArray& input = {}) const {
        QProcess process;
        process.start(m_binary, {});
        if (!process.waitForStarted())
            return {};
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput()};
    }

    const QByteArray& log() const { return m_log; }

private:
    QString m_binary;
    QByteArray m_log;
};
