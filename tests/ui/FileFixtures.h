#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO with a writer waiting to give it a program: a reader that opens it gets the bytes and
// then the end, so a reader that should have refused it is seen to have read it instead, and none
// blocks. The writer never stays blocked either: at the end a reader of our own lets it go.
class FifoWithWriter {
public:
    FifoWithWriter(const QString& path, const QByteArray& bytes)
        : m_name(QFile::encodeName(path)), m_bytes(bytes) {
        m_made = ::mkfifo(m_name.constData(), 0600) == 0;
        if (m_made)
            m_thread = std::thread([this] { run(); });
    }
    ~FifoWithWriter() {
        if (!m_thread.joinable())
            return;
        const int reader = ::open(m_name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread.join();
        if (reader >= 0)
            ::close(reader);
    }
    FifoWithWriter(const FifoWithWriter&) = delete;
    FifoWithWriter& operator=(const FifoWithWriter&) = delete;
    bool made() const { return m_made; }

private:
    void run() {
        // A reader that leaves early must not end the test with SIGPIPE.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int fd = ::open(m_name.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        // Smaller than a pipe holds: written whole whether anyone reads or not.
        [[maybe_unused]] const ssize_t written =
            ::write(fd, m_bytes.constData(), static_cast<size_t>(m_bytes.size()));
        ::close(fd);
    }

    QByteArray m_name;
    QByteArray m_bytes;
    bool m_made = false;
    std::thread m_thread;
};

// A file bound over another (root only): a file of a writable filesystem that stands in a folder
// of a read-only one.
class BoundFile {
public:
    BoundFile(const QString& source, const QString& target) : m_target(QFile::encodeName(target)) {
        m_bound = ::mount(QFile::encodeName(source).constData(), m_target.constData(), nullptr,
                          MS_BIND, nullptr) == 0;
    }
    ~BoundFile() {
        if (m_bound)
            ::umount2(m_target.constData(), MNT_DETACH);
    }
    BoundFile(const BoundFile&) = delete;
    BoundFile& operator=(const BoundFile&) = delete;
    bool bound() const { return m_bound; }

private:
    QByteArray m_target;
    bool m_bound = false;
};
