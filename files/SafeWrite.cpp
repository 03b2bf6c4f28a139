#include "SafeWrite.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

// Hidden beside the file, and named by the process that writes it, so that what a crash leaves
// is known as ours and as nobody's once that process has gone.
QString temporaryPrefix(const QString& fileName) {
    return u'.' + fileName + QStringLiteral(".selsort-%1.").arg(QCoreApplication::applicationPid());
}

// The command line's reasons are translated too, with no application object.
QString translated(const char* text) {
    return language::translate("SafeWrite", text);
}

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

#ifdef Q_OS_UNIX

QString systemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// A reader that goes away must end the write with EPIPE, not end the program with SIGPIPE.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_old{};
    bool m_wasPending = false;
};

// 0, or the errno of the write that failed.
int writeAll(int fd, QByteArrayView bytes) {
    const PipeSignalHeld held;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

bool writeDirectly(const QByteArray& name, QByteArrayView bytes, QString* error) {
    // Not blocking on the open: a FIFO nobody reads would otherwise hang the program.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(error,
                    errno == ENXIO
                        ? translated(QT_TRANSLATE_NOOP("SafeWrite", "nothing is reading from it"))
                        : systemReason(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int written = writeAll(fd, bytes);
    const int closed = ::close(fd) == 0 || errno == EINTR ? 0 : errno;
    if (written != 0 || closed != 0)
        return fail(error, systemReason(written != 0 ? written : closed));
    return true;
}

// A socket is not opened but connected to, as a client of whatever listens on it.
bool writeToSocket(const QByteArray& name, QByteArrayView bytes, QString* error) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return fail(error, systemReason(ENAMETOOLONG));
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return fail(error, systemReason(errno));
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    int problem =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    if (problem == 0)
        problem = writeAll(fd, bytes);
    if (::close(fd) != 0 && errno != EINTR && problem == 0)
        problem = errno;
    return problem == 0 || fail(error, systemReason(problem));
}

// 0, or the errno of the read that failed: what is left of the file, up to `most` bytes in all.
int readAll(int fd, QByteArray& bytes, qint64 most = std::numeric_limits<qint64>::max()) {
    char buffer[65536];
    while (bytes.size() < most) {
        const auto room = std::min<qint64>(qint64(sizeof buffer), most - bytes.size());
        const ssize_t got = ::read(fd, buffer, static_cast<size_t>(room));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        bytes.append(buffer, got);
    }
    return 0;
}

// 0, or the errno of the step that failed: the file's bytes from its start, and nothing after.
int writeFrom(int fd, QByteArrayView bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int problem = writeAll(fd, bytes); problem != 0)
        return problem;
    if (::ftruncate(fd, off_t(bytes.size())) != 0)
        return errno;
    // Filesystems that cannot sync say so; any other failure is a write that did not happen.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        return errno;
    return 0;
}

// A folder that takes no new file may still hold a file that can be written: it is written where
// it is, as QSaveFile's direct-write fallback does. Not in one step, so the old bytes are kept
// first and room is made for the new ones before any is overwritten; a write that fails all the
// same puts the old ones back.
bool overwrite(const QString& target, QByteArrayView bytes, QString* error) {
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, systemReason(errno));
    QByteArray old;
    int problem = readAll(fd, old);
    if (problem != 0) {
        ::close(fd);
        return fail(error, systemReason(problem));
    }
    if (bytes.size() > old.size()) {
        problem = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        // A filesystem that cannot reserve room is written all the same.
        if (problem == EOPNOTSUPP || problem == EINVAL)
            problem = 0;
    }
    if (problem == 0)
        problem = writeFrom(fd, bytes);
    if (problem != 0 && !old.isEmpty() && writeFrom(fd, old) != 0) {
        ::close(fd);
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite",
                                                        "%1, and the file could not be put back "
                                                        "as it was"))
                               .arg(systemReason(problem)));
    }
    if (::close(fd) != 0 && errno != EINTR && problem == 0)
        problem = errno;
    return problem == 0 || fail(error, systemReason(problem));
}

bool replace(const QString& target, const struct stat* old, QByteArrayView bytes, QString* error) {
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    QByteArray temporary = QFile::encodeName(folder + u'/' + temporaryPrefix(info.fileName()) +
                                             QStringLiteral("XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0 && old && (errno == EACCES || errno == EPERM || errno == EROFS))
        return overwrite(target, bytes, error);
    if (fd < 0) {
        const QString reason = systemReason(errno);
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite",
                                                        "cannot make a temporary file in %1: %2"))
                               .arg(QDir::toNativeSeparators(folder), reason));
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    mode_t mode = 0;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // A filesystem without modes refuses; the file is written all the same.
    ::fchmod(fd, mode);
    int problem = writeAll(fd, bytes);
    // Filesystems that cannot sync say so; any other failure is a write that did not happen.
    if (problem == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        problem = errno;
    if (::close(fd) != 0 && errno != EINTR && problem == 0)
        problem = errno;
    if (problem == 0 && ::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        problem = errno;
    if (problem == 0)
        return true;
    ::unlink(temporary.constData());
    return fail(error, systemReason(problem));
}

QString notAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a folder"));
    if (S_ISFIFO(mode))
        return translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a named pipe, not a file"));
    if (S_ISSOCK(mode))
        return translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a socket, not a file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a device, not a file"));
    return translated(QT_TRANSLATE_NOOP("SafeWrite", "it is not a regular file"));
}

#endif

} // namespace

bool writeFileWhole(const QString& path, QByteArrayView bytes, QString* error) {
    if (path.isEmpty())
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "no file name was given")));
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat found {};
    if (::stat(name.constData(), &found) == 0) {
        if (S_ISDIR(found.st_mode))
            return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a folder")));
        if (S_ISSOCK(found.st_mode))
            return writeToSocket(name, bytes, error);
        if (!S_ISREG(found.st_mode))
            return writeDirectly(name, bytes, error);
        if (::access(name.constData(), W_OK) != 0)
            return fail(error, systemReason(errno));
        // The file itself is replaced, so that links to it stay links.
        char* real = ::realpath(name.constData(), nullptr);
        if (!real)
            return fail(error, systemReason(errno));
        const QString target = QFile::decodeName(real);
        std::free(real);
        return replace(target, &found, bytes, error);
    }
    if (errno != ENOENT)
        return fail(error, systemReason(errno));
    // A new file, or one that a dangling link names: made where the last link points.
    QString target = path;
    for (int depth = 0; depth < 40 && QFileInfo(target).isSymLink(); ++depth)
        target = QFileInfo(target).symLinkTarget();
    return replace(target, nullptr, bytes, error);
#else
    if (QFileInfo(path).isDir())
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a folder")));
    // Unbuffered, so that every write's failure is seen before the commit.
    QSaveFile file(path);
    // A writable file in a folder that takes no new file is written where it is.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return fail(error, file.errorString());
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
#endif
}

bool readRegularFile(const QString& path, qint64 most, QByteArray* bytes, QString* error) {
    bytes->clear();
    if (path.isEmpty())
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "no file name was given")));
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat found {};
    if (::stat(name.constData(), &found) != 0)
        return fail(error, systemReason(errno));
    if (!S_ISREG(found.st_mode))
        return fail(error, notAFile(found.st_mode));
    // Not blocking even so: a FIFO may have taken the file's place since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, systemReason(errno));
    int problem = ::fstat(fd, &found) == 0 ? 0 : errno;
    if (problem == 0 && !S_ISREG(found.st_mode)) {
        ::close(fd);
        return fail(error, notAFile(found.st_mode));
    }
    // As long as the file says it is, and more only if it grows meanwhile.
    bytes->reserve(qsizetype(std::min<qint64>(most, qint64(found.st_size) + 1)));
    if (problem == 0)
        problem = readAll(fd, *bytes, most);
    ::close(fd);
    if (problem != 0) {
        bytes->clear();
        return fail(error, systemReason(problem));
    }
    return true;
#else
    const QFileInfo info(path);
    if (info.isDir())
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "it is a folder")));
    if (info.exists() && !info.isFile())
        return fail(error, translated(QT_TRANSLATE_NOOP("SafeWrite", "it is not a regular file")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    *bytes = file.read(most);
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return fail(error, file.errorString());
    }
    return true;
#endif
}

bool runningProgramOfOurs(qint64 pid) {
#ifdef Q_OS_LINUX
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    // Another user's process cannot be looked into, nor told it is not ours.
    if (::kill(pid_t(pid), 0) != 0)
        return errno == EPERM;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return !exe.isEmpty() && exe == QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#else
    Q_UNUSED(pid);
    return false;
#endif
}

void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo real(file.exists() ? file.canonicalFilePath() : file.absoluteFilePath());
    const QRegularExpression name(QStringLiteral("^\\.%1\\.selsort-([0-9]{1,10})\\.[A-Za-z0-9]{6}$")
                                      .arg(QRegularExpression::escape(real.fileName())));
    const QDir folder = real.absoluteDir();
    for (const QString& entry :
         folder.entryList({QStringLiteral(".*.selsort-*")}, QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(entry);
        const QFileInfo leftover(folder.filePath(entry));
        if (match.hasMatch() && !leftover.isSymLink() && leftover.isFile() &&
            !runningProgramOfOurs(match.captured(1).toLongLong()))
            QFile::remove(leftover.filePath());
    }
}
