/*
 * Drives four ways of writing output against thirteen kinds of path, and checks that each write
 * either delivers the right bytes or fails with the exact reason and leaves the path as it was.
 * The helper classes set up an obstacle or a reader in their constructors and undo it in their
 * destructors, so the order in which a test declares them matters. The tests share one form, and a
 * reporter collects its error messages in a list for comparison. The main test builds the target,
 * records the folder, writes, lifts any limit and then compares. The remaining tests go through
 * the save dialogs, or call the writing and reading helpers directly to check file modes, a reader
 * that leaves early and paths that are not regular files.
 */
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "FileFixtures.h"
#include "SafeWrite.h"
#include "SessionController.h"
#include "Trace.h"
#include "TraceExport.h"
#include "platform/Look.h"
#include "side/TraceModel.h"
#include "side/TraceWindow.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Csv and Html both go through saveTo(), which gets nothing but the path, so the suffix chosen in
// writers() is what tells them apart. CommandLine runs the program as a child process.
enum class Writer { Csv, Html, CommandLine, PrintToFile };
// Writing is expected to succeed for OldFile, NullDevice, ReadFifo, ListenedSocket and Symlink.
// For the others writers() sets a reason, and a reason that is not empty means failure is
// expected.
enum class Target {
    OldFile,
    FullDisk,
    WriteCutShort,
    RenameRefused,
    NullDevice,
    FullDevice,
    LinkToFullDevice,
    ReadFifo,
    UnreadFifo,
    ListenedSocket,
    UnheardSocket,
    Folder,
    Symlink,
};

// The system's own text is used for both sides of a comparison, so the expected message follows
// the locale of the run.
QString reasonOf(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// A file that cannot be opened gives a marker, not empty bytes, so it cannot pass for an empty
// file in a comparison.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Hidden names too, where a temporary file left behind would be.
QStringList entriesOf(const QString& folder) {
    // QDir::System is what makes Qt list FIFOs, sockets and device nodes. Sorting by name lets
    // lists taken before and after a write be compared directly.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a path is, without following it: its type, device numbers, and where a link points.
QString kindOf(const QString& path) {
    // lstat looks at the link itself, so a link replaced by a plain file of the same contents
    // still shows as a change. A node made with makedev(1, 7) gives "device 1,7".
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(found.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISCHR(found.st_mode))
        return QStringLiteral("device %1,%2").arg(major(found.st_rdev)).arg(minor(found.st_rdev));
    if (S_ISFIFO(found.st_mode))
        return QStringLiteral("fifo");
    if (S_ISSOCK(found.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(found.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file");
}

// A small filesystem, filled up but for what is already on it.
class FullFilesystem {
public:
    // The folder must exist already, and mounting needs root. A refusal is only remembered, so the
    // caller must ask mounted() before relying on it. 64k is sixteen of the 4096-byte blocks that
    // fill() writes.
    explicit FullFilesystem(const QString& at) : m_at(QFile::encodeName(at)) {
        m_mounted = ::mount("tmpfs", m_at.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // Detaching takes the mount out of the tree at once, even while a file on it is open, so the
    // temporary folder around it can then be removed.
    ~FullFilesystem() {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    // A copy would unmount the same place a second time.
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;
    bool mounted() const { return m_mounted; }
    // Fills whatever filesystem holds the path, so call it only once mounted() has said yes;
    // otherwise it would fill the disk of the temporary folder.
    static void fill(const QString& filler) {
        QFile file(filler);
        // Unbuffered, so each write reaches the filesystem at once and a short count shows that
        // the space has run out.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (file.write(block) == block.size()) {
        }
        // The last partial block too.
        while (file.write("f", 1) == 1) {
        }
    }

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// A file bound over the target: renaming onto a mount point is refused.
class BoundOver {
public:
    // Both files must exist. From here until the destructor runs, the target's path shows the
    // source's contents.
    BoundOver(const QString& source, const QString& target) : m_target(QFile::encodeName(target)) {
        m_bound = ::mount(QFile::encodeName(source).constData(), m_target.constData(), nullptr,
                          MS_BIND, nullptr) == 0;
    }
    // Uncovers the target again, since a mount point cannot be removed along with its folder.
    ~BoundOver() {
        if (m_bound)
            ::umount2(m_target.constData(), MNT_DETACH);
    }
    BoundOver(const BoundOver&) = delete;
    BoundOver& operator=(const BoundOver&) = delete;
    bool bound() const { return m_bound; }

private:
    QByteArray m_target;
    bool m_bound = false;
};

// Files of this process and its children end after `bytes`: a write fails part-way with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default this signal ends the process. Ignored, it lets the write return EFBIG
        // instead, and an ignored signal stays ignored in a program started from here.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps the hard limit as it was, so the destructor can raise
        // the soft one again without privileges.
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit goes back first: were the signal's default action restored while the limit still
    // held, a long write could end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// Holds a FIFO's reading end open from the start, and reads until the writer closes it.
class FifoReader {
public:
    // A non-blocking open for reading does not wait for a writer, and it happens before the thread
    // starts, so a reader is in place when the constructor returns. With leaveAfter at -1
    // everything is read; with 1 the reader leaves after the first bytes.
    explicit FifoReader(const QString& path, qsizetype leaveAfter = -1) : m_leaveAfter(leaveAfter) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread = std::thread([this] { run(); });
    }
    // A std::thread destroyed before it is joined ends the program, so the destructor goes through
    // bytes() for its join.
    ~FifoReader() { bytes(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    // Joining first means the thread has finished with the bytes and the descriptor, so no lock is
    // needed. A second call finds nothing to join or close and returns the same bytes. If no
    // writer comes, the wait lasts until poll gives up.
    QByteArray bytes() {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return m_bytes;
    }

private:
    void run() {
        char buffer[65536];
        // Until a writer has come, poll waits; once it has gone, read returns 0.
        pollfd wanted{m_fd, POLLIN, 0};
        // Each wait is bounded to 30 seconds, so a writer that never opens the FIFO makes the test
        // fail rather than hang.
        while (m_fd >= 0 && ::poll(&wanted, 1, 30000) > 0) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            // EAGAIN and EINTR only mean trying again; the end of the data or another error ends
            // the reading.
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                return;
            if (got > 0)
                m_bytes.append(buffer, got);
            // Closing the only reading end is what makes the writer's next write fail with EPIPE.
            // The -1 ends the loop and keeps bytes() from closing the descriptor again.
            if (m_leaveAfter >= 0 && m_bytes.size() >= m_leaveAfter) {
                ::close(m_fd);
                m_fd = -1;
            }
        }
    }

    int m_fd = -1;
    // Negative means never leave before the writer does.
    qsizetype m_leaveAfter;
    QByteArray m_bytes;
    std::thread m_thread;
};

// Listens on a Unix socket made at the path, and reads what one client sends until it leaves.
class SocketReader {
public:
    // The path has to fit into sun_path with room for the closing zero, which the zeroed address
    // supplies. Binding is what creates the socket's entry in the folder, and made() tells whether
    // it worked.
    SocketReader(const QString& path, bool listening) {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(),
                    std::min(sizeof address.sun_path - 1, size_t(name.size())));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_made = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // Closing the descriptor does not remove the entry, so a client finds a socket but is
        // refused with ECONNREFUSED. No thread is started, and bytes() returns empty at once.
        if (!listening) {
            // What a server that has gone leaves behind.
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::listen(m_fd, 1);
        // The socket is listening already, so a client that connects before the thread reaches
        // accept waits in the queue instead of being refused.
        m_thread = std::thread([this] { run(); });
    }
    ~SocketReader() { bytes(); }
    SocketReader(const SocketReader&) = delete;
    SocketReader& operator=(const SocketReader&) = delete;
    bool made() const { return m_made; }
    // Waits until the client has closed its end, so the result is everything it sent. Further
    // calls return the same bytes.
    QByteArray bytes() {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return m_bytes;
    }

private:
    void run() {
        pollfd wanted{m_fd, POLLIN, 0};
        // Without this bounded wait, accept would block for good when no client connects, and the
        // join in bytes() with it.
        if (::poll(&wanted, 1, 30000) <= 0)
            return;
        const int client = ::accept(m_fd, nullptr, nullptr);
        char buffer[65536];
        ssize_t got = 0;
        while ((got = ::read(client, buffer, sizeof buffer)) > 0)
            m_bytes.append(buffer, got);
        ::close(client);
    }

    int m_fd = -1;
    bool m_made = false;
    QByteArray m_bytes;
    std::thread m_thread;
};

} // namespace

// Lets the enums travel through QTest's data columns. The macro has to stand at global scope, so
// it comes after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Target)

class TestSafeWrite : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN creates the application before this object, so qApp is valid here, and the look
    // is in place before the first form opens.
    TestSafeWrite() { applyLook(*qApp); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void writers_data();
    void writers();
    void saveAsReplacingAFile_data();
    void saveAsReplacingAFile();
    void keepsTheModeOfTheFileItReplaces();
    void aReaderThatLeavesEndsTheWrite();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();

private:
    // A write by the command line leaves the status empty, because no window takes part in it.
    struct Outcome {
        bool ok = false;
        QString message; // reported in a box, or said on standard error
        QString status;  // the trace window's line under the table
    };
    // Looked up at each call instead of being kept, so no pointer is left over from a form that
    // cleanup() has dropped.
    TraceWindow* window() const { return m_form->findChild<TraceWindow*>(); }
    void openForm();
    Outcome write(Writer writer, const QString& target);
    QString expectedFailure(Writer writer, const QString& target, const QString& reason) const;
    bool rightContents(Writer writer, const QByteArray& bytes) const;

    // The form holds a pointer to this, so it is declared first and destroyed last.
    ScriptedRandom m_random;
    std::unique_ptr<TForm1> m_form;
    QStringList m_reported;
};

void TestSafeWrite::initTestCase() {
    // The reporter captures this object, so it has to be taken away again before the object goes.
    setErrorReporter([this](const QString& text, const QString&) { m_reported << text; });
}

void TestSafeWrite::cleanupTestCase() {
    // The form goes while the reporter is still set, so whatever it might report on closing still
    // lands in the list.
    m_form.reset();
    setErrorReporter(nullptr);
}

// One window for every test: a write leaves the run and its table as they were, and a whole
// run under the sanitizers is seconds. A failure may have left it otherwise: the next test
// opens a new one.
void TestSafeWrite::init() {
    // Not every test goes through write(), which clears the list itself; a message from an earlier
    // test would otherwise be compared in this one.
    m_reported.clear();
    if (!m_form)
        openForm();
}

// Runs after each data row, so one failed row costs one new form and the next row starts from a
// clean run.
void TestSafeWrite::cleanup() {
    if (QTest::currentTestFailed())
        m_form.reset();
}

// The dealt values are cleared first so that a form opened after a failure gets the same numbers,
// and so the same table, as the first one.
void TestSafeWrite::openForm() {
    m_random.values.clear();
    m_random.deal({5, 4, 3, 2, 2});
    m_form = std::make_unique<TForm1>(nullptr, &m_random);
    m_form->show();
    // Keyboard shortcuts in Qt need an active window, and all the steps below are key presses.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // A whole run: the CSV and the page are several kilobytes.
    QTest::keyClick(m_form.get(), Qt::Key_F5);
    // The number of steps is not fixed here: the session itself says when it has ended, so each
    // press must move the run on.
    while (!m_form->session().ended())
        QTest::keyClick(m_form.get(), Qt::Key_F8);
    QTest::keyClick(m_form.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(window());
}

// Clears the status line and the reported messages first, so what is read afterwards can only come
// from this write. The window must be open.
TestSafeWrite::Outcome TestSafeWrite::write(Writer writer, const QString& target) {
    Outcome outcome;
    auto* status = window()->findChild<QLabel*>("traceStatus");
    status->clear();
    m_reported.clear();
    switch (writer) {
    case Writer::Csv:
    case Writer::Html:
        outcome.ok = window()->saveTo(target);
        break;
    case Writer::PrintToFile: {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        outcome.ok = window()->printWorksheet(printer);
        break;
    }
    case Writer::CommandLine: {
        QProcess selsort;
        // Qt's word about a missing runtime folder would be a second line.
        const QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        selsort.setProcessEnvironment(environment);
        // The language is fixed because expectedFailure() spells the command line's message out in
        // English.
        selsort.start(QStringLiteral(SELSORT_BINARY),
                      {"--worksheet", target, "--seed", "5", "--lang", "en"});
        if (!selsort.waitForFinished(60000))
            selsort.kill();
        // An exit code means something only after a normal exit, so a crash must not count as
        // success.
        outcome.ok = selsort.exitStatus() == QProcess::NormalExit && selsort.exitCode() == 0;
        // Only 0 and 1 are answers whose standard error is worth comparing. A status of 23 becomes
        // "exit status 23", which matches no expected message and shows up in the failure.
        if (selsort.exitCode() != 0 && selsort.exitCode() != 1)
            outcome.message = QStringLiteral("exit status %1").arg(selsort.exitCode());
        else
            outcome.message = QString::fromLocal8Bit(selsort.readAllStandardError());
        return outcome;
    }
    }
    // No report gives an empty string, and two are joined by a bar, so a failure reported twice
    // does not match the single message expected.
    outcome.message = m_reported.join(u'|');
    outcome.status = status->text();
    return outcome;
}

// The window's messages end in a full stop and the command line's in a newline. Where the reason
// goes on with a folder name unknown to the test, writers() chops that last character and compares
// only the beginning.
QString TestSafeWrite::expectedFailure(Writer writer, const QString& target,
                                       const QString& reason) const {
    switch (writer) {
    case Writer::Csv:
    case Writer::Html:
        return QStringLiteral("The trace table could not be saved to %1: %2.").arg(target, reason);
    case Writer::PrintToFile:
        return QStringLiteral("The worksheet could not be saved to %1: %2.").arg(target, reason);
    case Writer::CommandLine:
        break;
    }
    return QStringLiteral("selsort: cannot write the worksheet %1: %2\n").arg(target, reason);
}

// CSV and HTML are compared byte for byte with a fresh rendering of the form's own rows, which
// works because saving does not change the run. A PDF is judged by its header, its closing marker
// and its size; one cut short would lack the marker.
bool TestSafeWrite::rightContents(Writer writer, const QByteArray& bytes) const {
    const auto& rows = m_form->controller().builtIn().table().rows();
    switch (writer) {
    case Writer::Csv:
        return bytes == QByteArray::fromStdString(CsvWriter::toString(rows));
    case Writer::Html:
        return bytes == QByteArray::fromStdString(
                            HtmlWriter::toString(rows, window()->model()->htmlWords()));
    case Writer::CommandLine:
    case Writer::PrintToFile:
        break;
    }
    return bytes.startsWith("%PDF-") && bytes.endsWith("%%EOF\n") && bytes.size() > 4096;
}

void TestSafeWrite::writers_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Target>("target");
    const std::pair<Writer, const char*> writers[] = {{Writer::Csv, "csv"},
                                                      {Writer::Html, "html"},
                                                      {Writer::CommandLine, "--worksheet"},
                                                      {Writer::PrintToFile, "print to file"}};
    const std::pair<Target, const char*> targets[] = {
        {Target::OldFile, "replaces an old file"},
        {Target::FullDisk, "full disk"},
        {Target::WriteCutShort, "write fails part-way"},
        {Target::RenameRefused, "rename refused"},
        {Target::NullDevice, "device node"},
        {Target::FullDevice, "device node that fails"},
        {Target::LinkToFullDevice, "link to a device that fails"},
        {Target::ReadFifo, "fifo being read"},
        {Target::UnreadFifo, "fifo nobody reads"},
        {Target::ListenedSocket, "socket being listened to"},
        {Target::UnheardSocket, "socket nobody listens to"},
        {Target::Folder, "folder"},
        {Target::Symlink, "link to a file"},
    };
    // Every writer meets every target, 4 times 13 or 52 rows, named like "csv: full disk".
    for (const auto& [writer, writerName] : writers)
        for (const auto& [target, targetName] : targets)
            QTest::addRow("%s: %s", writerName, targetName) << writer << target;
}

// The order is fixed: build the target, record what is there, write, lift the limit, compare. An
// empty reason selects the checks for success.
void TestSafeWrite::writers() {
    QFETCH(Writer, writer);
    QFETCH(Target, target);
    const bool root = ::geteuid() == 0;
    const QString suffix = writer == Writer::Csv    ? QStringLiteral("csv")
                           : writer == Writer::Html ? QStringLiteral("html")
                                                    : QStringLiteral("pdf");
    const QTemporaryDir dir;
    QString folder = dir.path();
    const QByteArray old(1200, 'o');
    // The flush is part of the answer, since buffered bytes can fail to reach the disk after
    // write() has accepted them.
    const auto makeOld = [&](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(old) == old.size() && file.flush();
    };
    QString path = folder + QStringLiteral("/old.") + suffix;
    // The reason of the failure expected; none where the write is to succeed.
    QString reason;
    // Declared after the temporary folder, so they are destroyed before it: mounts are undone and
    // threads joined while the folder still exists.
    std::optional<FullFilesystem> full;
    std::optional<BoundOver> bound;
    std::optional<FileSizeLimit> limit;
    std::optional<FifoReader> reader;
    std::optional<SocketReader> listener;
    switch (target) {
    case Target::OldFile:
        QVERIFY(makeOld(path));
        break;
    case Target::FullDisk:
        if (!root)
            QSKIP("mounting a small filesystem needs root");
        // The folder to be listed later becomes the mounted one, so a temporary file left on the
        // full filesystem is noticed.
        folder = dir.filePath("stick");
        QVERIFY(QDir().mkpath(folder));
        full.emplace(folder);
        if (!full->mounted())
            QSKIP("this system refuses a tmpfs mount");
        path = folder + QStringLiteral("/old.") + suffix;
        // Made before the filling, since afterwards there would be no room for it.
        QVERIFY(makeOld(path));
        FullFilesystem::fill(folder + QStringLiteral("/filler"));
        reason = reasonOf(ENOSPC);
        break;
    case Target::WriteCutShort:
        // The old file's 1200 bytes fit under the limit of 2000, while the new output of several
        // kilobytes does not, so the write stops in the middle.
        QVERIFY(makeOld(path));
        limit.emplace(2000);
        // Qt's printer writes its own temporary file, which is the one cut short.
        reason = writer == Writer::PrintToFile
                     ? QStringLiteral("the pages could not all be printed into the temporary "
                                      "folder ")
                     : reasonOf(EFBIG);
        break;
    case Target::RenameRefused:
        if (!root)
            QSKIP("binding a file over another needs root");
        QVERIFY(makeOld(path));
        // The source lies in the same folder and is there before the listing is taken, so it does
        // not count as something left behind.
        QVERIFY(makeOld(dir.filePath("bound")));
        bound.emplace(dir.filePath("bound"), path);
        if (!bound->bound())
            QSKIP("this system refuses a bind mount");
        reason = reasonOf(EBUSY);
        break;
    case Target::NullDevice:
    case Target::FullDevice:
        if (!root)
            QSKIP("making a device node needs root");
        // On Linux 1,3 is the null device, which swallows everything, and 1,7 is the full device,
        // where each write fails with ENOSPC.
        QVERIFY(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666,
                        makedev(1, target == Target::NullDevice ? 3 : 7)) == 0);
        if (target == Target::FullDevice)
            reason = reasonOf(ENOSPC);
        break;
    case Target::LinkToFullDevice:
        // As root, a writer that replaces what a link names would replace the system's own
        // /dev/full: a node of ours stands in for it.
        if (root)
            QVERIFY(::mknod(QFile::encodeName(dir.filePath("full")).constData(), S_IFCHR | 0666,
                            makedev(1, 7)) == 0);
        QVERIFY(QFile::link(root ? dir.filePath("full") : QStringLiteral("/dev/full"), path));
        reason = reasonOf(ENOSPC);
        break;
    case Target::ReadFifo:
    case Target::UnreadFifo:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // The reading end is opened before the write begins; in the other case nobody ever opens
        // it.
        if (target == Target::ReadFifo)
            reader.emplace(path);
        else
            reason = QStringLiteral("nothing is reading from it");
        break;
    case Target::ListenedSocket:
    case Target::UnheardSocket:
        listener.emplace(path, target == Target::ListenedSocket);
        QVERIFY(listener->made());
        if (target == Target::UnheardSocket)
            reason = reasonOf(ECONNREFUSED);
        break;
    case Target::Folder:
        QVERIFY(QDir().mkpath(path));
        reason = QStringLiteral("it is a folder");
        break;
    case Target::Symlink:
        // The real file gets a folder of its own, so the link's folder and the file's can each be
        // checked for leftovers.
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(makeOld(dir.filePath("real/old.") + suffix));
        QVERIFY(QFile::link(dir.filePath("real/old.") + suffix, path));
        break;
    }
    // Taken once the target is complete and just before the write, so any difference later is the
    // writer's doing.
    const QStringList entriesBefore = entriesOf(folder);
    const QString kindBefore = kindOf(path);
    // Only a regular file, or a link to one, is read here: opening a FIFO would block, and the
    // full device never comes to an end.
    const QByteArray before = QFileInfo(path).isFile() ? contentsOf(path) : QByteArray();

    const Outcome outcome = write(writer, path);
    // Lifted before anything else is done, because the limit also holds for the test's own output
    // files.
    limit.reset();

    QCOMPARE(kindOf(path), kindBefore);
    QCOMPARE(entriesOf(folder), entriesBefore);
    // The listing above covers only the link's own folder and would miss a file left beside the
    // real one.
    if (target == Target::Symlink)
        QCOMPARE(entriesOf(dir.filePath("real")), QStringList{"old." + suffix});
    // Comparing the link alone would not show that the node it points to had been replaced by a
    // file.
    if (target == Target::LinkToFullDevice)
        QCOMPARE(kindOf(QFileInfo(path).symLinkTarget()), QString("device 1,7"));
    if (reason.isEmpty()) {
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        // This holds for the child process too: on success it must write nothing to standard
        // error.
        QCOMPARE(outcome.message, QString());
        if (writer != Writer::CommandLine)
            QCOMPARE(outcome.status, QStringLiteral("Saved to %1.").arg(path));
        // Asking for the bytes waits until the writer has closed its end, so they are complete.
        // The null device keeps nothing to compare.
        if (reader)
            QVERIFY(rightContents(writer, reader->bytes()));
        else if (target == Target::ListenedSocket)
            QVERIFY(rightContents(writer, listener->bytes()));
        else if (target != Target::NullDevice)
            QVERIFY(rightContents(writer, contentsOf(path)));
        return;
    }
    QVERIFY(!outcome.ok);
    // A failed write must leave the old bytes whole, neither emptied nor partly replaced.
    if (QFileInfo(path).isFile())
        QCOMPARE(contentsOf(path), before);
    // The temporary folder's name is not known here.
    if (target == Target::WriteCutShort && writer == Writer::PrintToFile)
        QVERIFY2(outcome.message.startsWith(expectedFailure(writer, path, reason).chopped(1)),
                 qPrintable(outcome.message));
    else
        QCOMPARE(outcome.message, expectedFailure(writer, path, reason));
    if (writer != Writer::CommandLine) {
        QVERIFY2(outcome.status.startsWith("Not saved: "), qPrintable(outcome.status));
        // The search minds the case, so "Not saved" passes while a leftover "Saved to" would not.
        QVERIFY(!outcome.status.contains("Saved"));
    }
}

void TestSafeWrite::saveAsReplacingAFile_data() {
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("written whole") << false;
    QTest::newRow("write fails part-way") << true;
}

// Through the dialogs as a user goes: the name given, then Yes to replacing the file.
void TestSafeWrite::saveAsReplacingAFile() {
    QFETCH(bool, cutShort);
    const QTemporaryDir dir;
    const QString path = dir.filePath("old.csv");
    const QByteArray old(1200, 'o');
    {
        // The inner block closes the file, so its bytes are on disk before the dialog looks for
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    QStringList answered;
    QTimer answering;
    // Answered from the loop, not inside the tick: a timer does not fire again within its slot.
    // Each dialog once: the file dialog is the active one again for a moment after its question.
    QSet<QWidget*> handled;
    // The click below does not return while the dialogs are open, so the timer answers them from
    // within their own event loops.
    connect(&answering, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || handled.contains(modal))
            return;
        handled.insert(modal);
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            answered << "name";
            // The whole path typed: the folder the dialog shows may still be loading.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            answered << "replace";
            QMetaObject::invokeMethod(question->button(QMessageBox::Yes), "click",
                                      Qt::QueuedConnection);
        }
    });
    answering.start(20);
    std::optional<FileSizeLimit> limit;
    // Set only after the old file is written, whose 1200 bytes would not fit under 1000. A limit
    // does not shorten a file that exists already.
    if (cutShort)
        limit.emplace(1000);
    // The checks below rely on this returning only when both dialogs are answered and the save is
    // over.
    window()->findChild<QPushButton*>("traceSaveAs")->click();
    limit.reset();
    answering.stop();
    // Exactly one name and one question: a second round of dialogs or a missing question would
    // show here.
    QCOMPARE(answered, (QStringList{"name", "replace"}));
    QCOMPARE(entriesOf(dir.path()), QStringList{"old.csv"});
    const QString status = window()->findChild<QLabel*>("traceStatus")->text();
    if (!cutShort) {
        QCOMPARE(status, QStringLiteral("Saved to %1.").arg(path));
        QCOMPARE(m_reported, QStringList());
        QVERIFY(rightContents(Writer::Csv, contentsOf(path)));
        return;
    }
    // The answer Yes alone must not cost the old contents; they go only when the new ones are
    // complete.
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(status, "Not saved: " + reasonOf(EFBIG));
    QCOMPARE(m_reported, QStringList{expectedFailure(Writer::Csv, path, reasonOf(EFBIG))});
}

void TestSafeWrite::keepsTheModeOfTheFileItReplaces() {
    const QTemporaryDir dir;
    const QString path = dir.filePath("kept.csv");
    // Masks off the file type and keeps the permission bits. When stat fails the result is 01000,
    // which neither comparison below expects.
    const auto modeOf = [&] {
        struct stat found {};
        return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 07777
                                                                        : mode_t(01000);
    };
    // A new file as any program makes one, not the temporary file's own 0600.
    const mode_t mask = ::umask(022);
    QVERIFY(writeFileWhole(path, "first", nullptr));
    ::umask(mask);
    QCOMPARE(modeOf(), mode_t(0644));
    // 0640 differs from both the 0644 of a new file and the 0600 of a temporary one, so only a
    // mode that was carried over passes.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(writeFileWhole(path, "second", nullptr));
    QCOMPARE(contentsOf(path), QByteArray("second"));
    QCOMPARE(modeOf(), mode_t(0640));
}

// More than a pipe holds, and the reader goes after the first bytes: the write fails, the
// program lives on.
void TestSafeWrite::aReaderThatLeavesEndsTheWrite() {
    const QTemporaryDir dir;
    const QString path = dir.filePath("pipe");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    FifoReader reader(path, 1);
    QString error;
    // One mebibyte is far more than the 65536 bytes a Linux pipe holds by default, so the writer
    // is still busy when the reader leaves.
    QVERIFY(!writeFileWhole(path, QByteArray(1 << 20, 'p'), &error));
    // Getting EPIPE back as an error also shows that SIGPIPE did not end the process.
    QCOMPARE(error, reasonOf(EPIPE));
    // Shows that the reader had received something, so the write broke off midway and was not
    // refused at the start.
    QVERIFY(!reader.bytes().isEmpty());
    QCOMPARE(kindOf(path), QString("fifo"));
}

// An empty reason marks the kinds that are to be read; the others must fail with exactly that
// text.
void TestSafeWrite::readsOnlyRegularFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file") << "file"
                          << "";
    QTest::newRow("link to a file") << "link"
                                    << "";
    QTest::newRow("missing") << "missing" << reasonOf(ENOENT);
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("named pipe with a writer") << "fifo"
                                              << "it is a named pipe, not a file";
    QTest::newRow("link to a device") << "device"
                                      << "it is a device, not a file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a file";
}

// Read by the helper, and by the command line's check, which reads the program the same way.
void TestSafeWrite::readsOnlyRegularFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QByteArray program = "begin\n  writeln(1)\nend.\n";
    // A list builds its elements in place, which a SocketReader needs because it can be neither
    // copied nor moved. Both lists last until the end of the test, so what they hold outlives the
    // reads.
    std::list<FifoWithWriter> fifos;
    std::list<SocketReader> sockets;
    // Called once for each reader with a new name, since what the first has taken from a pipe is
    // gone for the second. The kind "missing" matches no branch, and the path comes back with
    // nothing there.
    const auto make = [&](const QString& name) {
        const QString path = dir.filePath(name);
        if (kind == QLatin1String("file")) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(program);
        } else if (kind == QLatin1String("link")) {
            QFile file(path + QStringLiteral(".real"));
            if (file.open(QIODevice::WriteOnly))
                file.write(program);
            QFile::link(path + QStringLiteral(".real"), path);
        } else if (kind == QLatin1String("folder")) {
            QDir().mkpath(path);
        } else if (kind == QLatin1String("fifo")) {
            fifos.emplace_back(path, program);
        } else if (kind == QLatin1String("device")) {
            // This device never runs out of bytes, so a reader must look at what the link leads
            // to, not wait for an end.
            QFile::link(QStringLiteral("/dev/zero"), path);
        } else if (kind == QLatin1String("socket")) {
            sockets.emplace_back(path, false);
        }
        return path;
    };
    // Filled beforehand, so the failing cases prove that old bytes are cleared and not left for
    // the caller.
    QByteArray bytes("left from before");
    QString error;
    const bool read = readRegularFile(make(QStringLiteral("read.pas")), 1000, &bytes, &error);
    if (reason.isEmpty()) {
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(bytes, program);
        // The size given is a cap, not a condition: 5 of the program's 24 bytes come back as
        // "begin", and the call still succeeds.
        QVERIFY(readRegularFile(dir.filePath("read.pas"), 5, &bytes, &error));
        QCOMPARE(bytes, QByteArray("begin"));
    } else {
        QVERIFY(!read);
        QCOMPARE(error, reason);
        QCOMPARE(bytes, QByteArray());
    }

    const QString checked = make(QStringLiteral("checked.pas"));
    QProcess selsort;
    selsort.start(QStringLiteral(SELSORT_BINARY), {"--check", checked, "--lang", "en"});
    // A child stuck on opening or reading the path fails the test here after a minute.
    QVERIFY(selsort.waitForFinished(60000));
    QCOMPARE(selsort.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(selsort.readAllStandardError());
    if (reason.isEmpty()) {
        // The check must accept the small program in silence, so its text has to stay valid.
        QCOMPARE(said, QString());
        QCOMPARE(selsort.exitCode(), 0);
    } else {
        QCOMPARE(said, QStringLiteral("selsort: cannot read %1: %2\n").arg(checked, reason));
        QCOMPARE(selsort.exitCode(), 1);
    }
}

// The class with Q_OBJECT lives in this source file and not in a header, so its generated moc code
// is included right after.
QTEST_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
