/*
 * Checks how ProgramDocument loads and saves program files: bytes, encoding and line ends must
 * survive, a failed save must leave the old file whole, and a save that would lose something must
 * first be allowed by the caller. Each test builds its own document, and a temporary folder where
 * it needs files. Failures are mostly provoked for real, with small mounted filesystems,
 * permissions and a file size limit. Two tests start this same executable again as a child, and
 * main() picks the child's role from the first argument before QTest sees it.
 */
#include "FileFixtures.h"
#include "Program.h"
#include "ProgramDocument.h"
#include "Recovery.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using pascal::Encoding;
using pascal::LineEnd;

// The two enums are column types in the test data, which QTest stores and fetches by meta-type.
Q_DECLARE_METATYPE(pascal::Encoding)
Q_DECLARE_METATYPE(pascal::LineEnd)

namespace {

// A file that cannot be opened gives a marker text, so that a comparison fails visibly instead of
// taking the file for an empty one.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces what the file held. The flush belongs to the result: QFile buffers, so a full disk may
// show only when the bytes are handed to the system.
bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A small tmpfs of our own (root only): filled up, or made read-only, under the file.
class SmallFilesystem {
public:
    // Without root, or if the mount is refused, the object exists but mounted() is false and the
    // folder stays an ordinary one. Callers must ask before they rely on it. What the folder held
    // before is hidden while the mount lasts, so files are put there afterwards.
    explicit SmallFilesystem(const QString& at) : m_at(QFile::encodeName(at)) {
        m_mounted =
            ::geteuid() == 0 && ::mount("tmpfs", m_at.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFilesystem() {
        // Unmounts only what the constructor mounted. MNT_DETACH takes the mount out of the tree
        // even if something still has a file open there. Declared after the QTemporaryDir, the
        // object is destroyed first, so the folder is free again when it is removed.
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() {
        // MS_REMOUNT changes the existing mount, so the files already there stay; a new mount
        // would cover them. The system refuses this while a file there is open for writing.
        return ::mount("tmpfs", m_at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    void fill() {
        QFile file(QFile::decodeName(m_at) + QStringLiteral("/filler"));
        // Unbuffered, so that each write reaches the filesystem and its result tells at once
        // whether the bytes found room.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        // Whole blocks first, then single bytes for what is left of the last one. When even one
        // byte is refused, the 64k are used up and a new file has no room for its contents.
        const QByteArray block(4096, 'f');
        while (file.write(block) == block.size()) {
        }
        while (file.write("f", 1) == 1) {
        }
    }

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// Files of this process end after `bytes`: a write fails part-way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process. Ignored, it leaves the write to fail with an error,
        // "File too large", which the document can report.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor may
        // raise the soft one again without root.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // The limit is lifted before the signal gets its old handling back, so there is no moment
        // when a write past the limit could end the test program.
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// The first arguments by which a test tells a second copy of this executable to act as a child;
// main() compares them before anything else.
constexpr const char* kCrashWhileSaving = "--crash-while-saving";
constexpr const char* kRunUntilInputEnds = "--run-until-input-ends";

// Written with CR LF, while the text the document hands out has bare LF. A save that forgot the
// file's line end would therefore show in the bytes.
const QByteArray kOld = "begin\r\n  writeln(1)\r\nend.\r\n";

// 400 lines of 41 characters, with 6 for the first line and 5 for the last, make 16411. That is
// well past the limit of 4096 bytes at which the child's write is cut off.
QString longerText() {
    return QStringLiteral("begin\n") +
           QStringLiteral("  writeln('a long line of the program');\n").repeated(400) +
           QStringLiteral("end.\n");
}

// The child: the longer text typed into FILE, with its recovery copy in FOLDER, and saved; the
// write is cut off by the file size limit's signal, as by a crash.
int crashWhileSaving(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The arguments are the executable, the role, the file and the recovery folder. The exit codes
    // 2, 3 and 4 tell the ways in which the child ended without the crash; the parent accepts none
    // of them, since it asks for CrashExit.
    if (argc < 4)
        return 2;
    ProgramDocument document;
    if (!document.load(QString::fromLocal8Bit(argv[2])))
        return 3;
    auto* recovery = new Recovery(document, QString::fromLocal8Bit(argv[3]), &document);
    // Never by the clock: only what the save does keeps the copy.
    recovery->setInterval(24 * 3600 * 1000);
    document.setText(longerText());
    // The limit is set inside the writer, just before the bytes of the program go out. Set any
    // earlier, it would also cut off the recovery copy, which is longer than 4096 bytes as well.
    document.setWriter([](const QString& path, QByteArrayView bytes, QString* error) {
        // An ignored signal stays ignored in a started program. The default is set explicitly, so
        // that the write past the limit kills the child instead of returning an error.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return writeFileWhole(path, bytes, error);
    });
    document.save();
    // Reached only if the save came back, so the crash did not happen.
    return 4;
}

// The child: a program of ours that runs until its standard input closes.
int runUntilInputEnds() {
    char c = 0;
    // read() blocks until the parent closes its end of the pipe, then returns 0. An error, -1,
    // ends the loop too, so the child cannot spin.
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

// Lists ordinary files as well as hidden ones, but no folders. Sorted by name, a leftover such as
// ".lesson.pas..." comes before "lesson.pas"; the tests rely on that order.
QStringList hiddenEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// QTest calls the slot ending in _data first and then runs the slot of the same name once for each
// row. Slots without such a partner run once.
class TestProgramDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedAndReloadedByteForByte_data();
    void savedAndReloadedByteForByte();
    void unencodableTextNotSaved();
    void refusedFiles_data();
    void refusedFiles();
    void failedSaveLeavesTheFile_data();
    void failedSaveLeavesTheFile();
    void aChangeOnDiskIsNotOverwrittenUnasked_data();
    void aChangeOnDiskIsNotOverwrittenUnasked();
    void aFileSelsortCouldNotOpenIsNotSavedUnasked_data();
    void aFileSelsortCouldNotOpenIsNotSavedUnasked();
    void bytesOfLinesNotEditedAreKept_data();
    void bytesOfLinesNotEditedAreKept();
    void aCrashWhileSavingLosesNothing();
    void leftoversOfOurSavesGo_data();
    void leftoversOfOurSavesGo();
    void savedWhereItIsInAReadOnlyFolder_data();
    void savedWhereItIsInAReadOnlyFolder();
    void untitledProgram();
    void modifiedFollowsTheText();
};

void TestProgramDocument::savedAndReloadedByteForByte_data() {
    QTest::addColumn<QByteArray>("hello");
    QTest::addColumn<QByteArray>("world");
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QByteArray>("newline");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineEnd>("lineEnd");
    // "Привет" and "мир" in each encoding.
    const struct {
        const char* name;
        Encoding encoding;
        QByteArray bom, hello, world;
    } encodings[] = {
        {"utf-8", Encoding::Utf8, "", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         "\xD0\xBC\xD0\xB8\xD1\x80"},
        {"utf-8 with byte-order mark", Encoding::Utf8WithBom, "\xEF\xBB\xBF",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\xBC\xD0\xB8\xD1\x80"},
        {"windows-1251", Encoding::Windows1251, "", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xEC\xE8\xF0"},
        {"cp866", Encoding::Cp866, "", "\x8F\xE0\xA8\xA2\xA5\xE2", "\xAC\xA8\xE0"},
    };
    const struct {
        const char* name;
        LineEnd lineEnd;
        QByteArray bytes;
    } ends[] = {
        {"lf", LineEnd::Lf, "\n"}, {"cr lf", LineEnd::CrLf, "\r\n"}, {"cr", LineEnd::Cr, "\r"}};
    // Four encodings by three line ends give 12 rows, each named after its pair, as in "cp866, cr
    // lf".
    for (const auto& e : encodings)
        for (const auto& end : ends)
            QTest::addRow("%s, %s", e.name, end.name)
                << e.hello << e.world << e.bom << end.bytes << e.encoding << end.lineEnd;
}

void TestProgramDocument::savedAndReloadedByteForByte() {
    QFETCH(QByteArray, hello);
    QFETCH(QByteArray, world);
    QFETCH(QByteArray, bom);
    QFETCH(QByteArray, newline);
    QFETCH(Encoding, encoding);
    QFETCH(LineEnd, lineEnd);
    // Builds the expected file byte by byte, without the document's own encoder. The second
    // writeln needs a semicolon after the first, as Pascal separates statements with it, so the
    // edit changes one line and adds another.
    const auto program = [&](const QByteArray& greeting, bool secondLine) {
        QByteArray bytes =
            bom + "program p;" + newline + "begin" + newline + "  writeln('" + greeting + "')";
        if (secondLine)
            bytes += ";" + newline + "  writeln('" + world + "')";
        return bytes + newline + "end." + newline;
    };
    const QTemporaryDir dir;
    const QString path = dir.filePath("program.pas");
    QVERIFY(put(path, program(hello, false)));
    ProgramDocument document;
    QVERIFY2(document.load(path), qPrintable(document.errorString()));
    QCOMPARE(document.encoding(), encoding);
    QCOMPARE(document.lineEnd(), lineEnd);
    // Whatever the file has, the text has LF line ends and no byte-order mark. Those two are
    // remembered apart from the text and come back on saving.
    QCOMPARE(document.text(), QStringLiteral("program p;\nbegin\n  writeln('Привет')\nend.\n"));
    // Saved unchanged: the same bytes.
    QVERIFY2(document.save(), qPrintable(document.errorString()));
    QCOMPARE(contentsOf(path), program(hello, false));
    // A line typed in Russian goes in the file's encoding and line end.
    QString text = document.text();
    // The pattern occurs once. QString::replace does not look again at what it has put in, so the
    // new line, which ends the same way, is not replaced in turn.
    text.replace(QStringLiteral("')\n"), QStringLiteral("');\n  writeln('мир')\n"));
    document.setText(text);
    QVERIFY(document.isModified());
    QVERIFY2(document.save(), qPrintable(document.errorString()));
    QVERIFY(!document.isModified());
    QCOMPARE(contentsOf(path), program(hello, true));
    // A second document knows nothing of the first, so encoding and line end must be found again
    // from the saved bytes alone.
    ProgramDocument again;
    QVERIFY(again.load(path));
    QCOMPARE(again.text(), text);
    QCOMPARE(again.encoding(), encoding);
    QCOMPARE(again.lineEnd(), lineEnd);
    // Saved as another file, in the same encoding.
    const QString copy = dir.filePath("copy.pas");
    QVERIFY(again.saveAs(copy));
    QCOMPARE(again.path(), copy);
    QCOMPARE(contentsOf(copy), program(hello, true));
}

void TestProgramDocument::unencodableTextNotSaved() {
    const QTemporaryDir dir;
    const QString path = dir.filePath("old.pas");
    // The three bytes above 0x7F are "мир" in Windows-1251. They are not valid UTF-8, and the test
    // expects the encoding to be told from them.
    const QByteArray old = "begin\r\n  writeln('\xEC\xE8\xF0')\r\nend.\r\n";
    QVERIFY(put(path, old));
    ProgramDocument document;
    QVERIFY(document.load(path));
    QCOMPARE(document.encoding(), Encoding::Windows1251);
    // Windows-1251 has the Cyrillic letters but no é. Its place counts from 1: two spaces,
    // "writeln(" up to column 10, the quote at 11, "мир " to 15, "caf" to 18, and é at 19.
    document.setText(QStringLiteral("begin\n  writeln('мир café')\nend.\n"));
    QVERIFY(!document.save());
    QVERIFY2(document.errorString().contains(QStringLiteral("é")) &&
                 document.errorString().contains(QStringLiteral("line 2, column 19")) &&
                 document.errorString().contains(QStringLiteral("Windows-1251")),
             qPrintable(document.errorString()));
    // The refusal must come before the file is touched, and the edit must still count as unsaved.
    QCOMPARE(contentsOf(path), old);
    QVERIFY(document.isModified());
}

void TestProgramDocument::refusedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.pas" << QByteArray() << "No such file";
    QTest::newRow("folder") << "folder" << QByteArray() << "it is a folder";
    // One byte over the limit, the smallest size that must be refused.
    QTest::newRow("too big") << "big.pas" << QByteArray(int(pascal::kMostBytes) + 1, ' ')
                             << "larger than 1048576 bytes";
    QTest::newRow("binary") << "picture.pas" << QByteArray("begin\n\x89PNG\0\0", 12)
                            << "line 2: the file is not a text file";
    // Refused unopened: a FIFO would block until something wrote to it, a device never ends.
    QTest::newRow("named pipe") << "pipe.pas" << QByteArray("begin\nend.\n")
                                << "it is a named pipe, not a file";
    QTest::newRow("link to a device") << "zero.pas" << QByteArray() << "it is a device, not a file";
}

void TestProgramDocument::refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Lives until the test returns, so the pipe is there when load() is tried.
    std::optional<FifoWithWriter> fifo;
    if (name == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (name == QLatin1String("pipe.pas")) {
        fifo.emplace(path, bytes);
        QVERIFY(fifo->made());
    } else if (name == QLatin1String("zero.pas")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (!bytes.isEmpty()) {
        QVERIFY(put(path, bytes));
    }
    const QString good = dir.filePath("good.pas");
    QVERIFY(put(good, "begin\nend.\n"));
    ProgramDocument document;
    QVERIFY(document.load(good));
    document.setText(QStringLiteral("begin\n  writeln(1)\nend.\n"));
    // The spy is made after the good file is loaded and edited, so a count of 0 speaks of the
    // refused load alone.
    QSignalSpy replaced(&document, &ProgramDocument::replaced);
    QVERIFY(!document.load(path));
    QVERIFY2(document.errorString().contains(reason), qPrintable(document.errorString()));
    QVERIFY(document.errorString().contains(QDir::toNativeSeparators(path)));
    // What was being edited stays.
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(document.path(), good);
    QCOMPARE(document.text(), QStringLiteral("begin\n  writeln(1)\nend.\n"));
    QVERIFY(document.isModified());
}

void TestProgramDocument::failedSaveLeavesTheFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("read-only file in a read-only folder") << "read-only folder";
    QTest::newRow("full disk") << "full disk";
    QTest::newRow("write cut short") << "write cut short";
    QTest::newRow("writer refuses") << "writer refuses";
}

// The test prepares a file, loads and edits it, then breaks the place it lies in, and expects the
// save to fail with the system's reason. The order matters: broken any earlier, the folder would
// not take the file in the first place.
void TestProgramDocument::failedSaveLeavesTheFile() {
    QFETCH(QString, how);
    const bool root = ::geteuid() == 0;
    const QTemporaryDir dir;
    const QString folder = dir.filePath("stick");
    QVERIFY(QDir().mkpath(folder));
    std::optional<SmallFilesystem> filesystem;
    // Permission bits do not hold root back, so as root the read-only cases use a filesystem made
    // read-only. A full disk needs a small one in any case, and so is skipped without root.
    if (how == QLatin1String("full disk") || (root && how.startsWith(QLatin1String("read-only")))) {
        filesystem.emplace(folder);
        if (!filesystem->mounted())
            QSKIP("a small filesystem of its own needs root and tmpfs");
    }
    const QString path = folder + QStringLiteral("/old.pas");
    const QByteArray old = "begin\r\n  writeln(1)\r\nend.\r\n";
    // Written after the mount, which would otherwise hide it.
    QVERIFY(put(path, old));
    ProgramDocument document;
    QVERIFY(document.load(path));
    const QString longer =
        QStringLiteral("begin\n") +
        QStringLiteral("  writeln('a long line of the program');\n").repeated(400) +
        QStringLiteral("end.\n");
    // The text grows from three lines to 402, so that neither the filled filesystem nor the limit
    // of 4096 bytes has room for it.
    document.setText(longer);
    QString reason;
    std::optional<FileSizeLimit> limit;
    if (how == QLatin1String("read-only file")) {
        if (root) {
            QVERIFY(filesystem->makeReadOnly());
            reason = QStringLiteral("Read-only file system");
        } else {
            // The folder still takes new files, so a new file could be renamed over this one in
            // spite of its permissions. The test expects the save to respect them and refuse.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            reason = QStringLiteral("Permission denied");
        }
    } else if (how == QLatin1String("read-only folder")) {
        if (root) {
            QVERIFY(filesystem->makeReadOnly());
            reason = QStringLiteral("Read-only file system");
        } else {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            // Read and execute let the folder be listed and entered, but no file can be made or
            // renamed in it.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            reason = QStringLiteral("Permission denied");
        }
    } else if (how == QLatin1String("full disk")) {
        filesystem->fill();
        reason = QStringLiteral("No space left on device");
    } else if (how == QLatin1String("write cut short")) {
        limit.emplace(4096);
        reason = QStringLiteral("File too large");
    } else {
        // Stands for a failure the system calls cannot provoke here. The writer's own words must
        // reach errorString().
        document.setWriter([](const QString&, QByteArrayView, QString* error) {
            *error = QStringLiteral("the stick was pulled out");
            return false;
        });
        reason = QStringLiteral("the stick was pulled out");
    }
    QSignalSpy saved(&document, &ProgramDocument::saved);
    const bool done = document.save();
    // The limit holds for the whole process, a test log written to a file included, so it is
    // lifted before the first check can print anything.
    limit.reset();
    QVERIFY(!done);
    QVERIFY2(document.errorString().contains(reason) &&
                 document.errorString().contains(QStringLiteral("as it was")),
             qPrintable(document.errorString()));
    QCOMPARE(saved.count(), 0);
    QVERIFY(document.isModified());
    QCOMPARE(contentsOf(path), old);
    // No temporary file is left beside it.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // The file that filled the disk is the test's own and not a leftover of the save.
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("old.pas")});
    // Without write permission on the folder, the temporary directory could not remove the file in
    // it.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The column "asked" tells whether the first save must be refused. It is the content that counts:
// the same bytes written again do no harm, and with the file removed there is nothing to
// overwrite.
void TestProgramDocument::aChangeOnDiskIsNotOverwrittenUnasked_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    QTest::newRow("other bytes of the same size") << "same size" << true;
    QTest::newRow("longer") << "longer" << true;
    QTest::newRow("the same bytes written again") << "same bytes" << false;
    QTest::newRow("removed") << "removed" << false;
    QTest::newRow("saved here in between") << "saved here" << false;
}

void TestProgramDocument::aChangeOnDiskIsNotOverwrittenUnasked() {
    QFETCH(QString, change);
    QFETCH(bool, asked);
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    QVERIFY(put(path, kOld));
    ProgramDocument document;
    QVERIFY(document.load(path));
    document.setText(QStringLiteral("begin\n  writeln(2)\nend.\n"));
    const QByteArray mine = "begin\r\n  writeln(2)\r\nend.\r\n";
    QByteArray theirs;
    if (change == QLatin1String("same size")) {
        // One digit differs and the length is the same, so a comparison of sizes would miss the
        // change.
        theirs = "begin\r\n  writeln(9)\r\nend.\r\n";
    } else if (change == QLatin1String("longer")) {
        theirs = "begin\r\n  writeln(19)\r\nend.\r\n";
    } else if (change == QLatin1String("same bytes")) {
        theirs = kOld;
    } else if (change == QLatin1String("saved here")) {
        QVERIFY(document.save());
        // The document's own save has changed the file since it was loaded. The next save must
        // measure against those bytes and not against the ones first read.
        document.setText(QStringLiteral("begin\n  writeln(2)\nend.\n{ more }"));
    }
    if (change == QLatin1String("removed"))
        QVERIFY(QFile::remove(path));
    else if (!theirs.isEmpty())
        QVERIFY(put(path, theirs));
    // Taken from the text as it stands now, with LF turned into CR LF as in the file. It differs
    // from `mine` only in the row "saved here", where the text was edited a second time.
    const QByteArray saved = document.text().toUtf8().replace("\n", "\r\n");
    QSignalSpy savedSignal(&document, &ProgramDocument::saved);
    const bool done = document.save();
    if (asked) {
        QVERIFY(!done);
        QCOMPARE(document.concern(), ProgramDocument::Concern::ChangedOnDisk);
        QVERIFY2(document.errorString().contains(QStringLiteral("changed by another program")),
                 qPrintable(document.errorString()));
        // The other program's bytes must still be there after the refusal.
        QCOMPARE(contentsOf(path), theirs);
        QVERIFY(document.isModified());
        QCOMPARE(savedSignal.count(), 0);
        // Allowed, it overwrites; saved so, the file is the document's own again.
        QVERIFY(document.save(ProgramDocument::Concern::ChangedOnDisk));
    } else {
        QVERIFY2(done, qPrintable(document.errorString()));
        QCOMPARE(document.concern(), ProgramDocument::Concern::None);
    }
    QCOMPARE(contentsOf(path), change == QLatin1String("saved here") ? saved : mine);
    QVERIFY(!document.isModified());
    // After any of these saves the document knows the file's bytes as its own, so a further edit
    // is saved without a question.
    document.setText(document.text() + QStringLiteral("{ again }"));
    QVERIFY2(document.save(), qPrintable(document.errorString()));
}

// An empty "words" means that the save must go through. The first and last rows stand on both
// sides of the line limit: 1 + 1999 + 1 = 2001 lines are questioned and 1 + 1998 + 1 = 2000 are
// not. No line end follows "end.", so the count does not hang on an empty last line.
void TestProgramDocument::aFileSelsortCouldNotOpenIsNotSavedUnasked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    const QString line = QStringLiteral("  writeln(1);\n");
    QTest::newRow("2,001 lines") << QStringLiteral("begin\n") + line.repeated(1999) +
                                        QStringLiteral("end.")
                                 << "more than 2000 lines";
    // The comment fills one long line: 1048576 letters and 14 characters around them. The text is
    // over the size limit but far below the line limit, so only one reason applies.
    QTest::newRow("larger than 1 MB")
        << QStringLiteral("begin\n{") + QString(int(pascal::kMostBytes), u'x') +
               QStringLiteral("}\nend.\n")
        << "larger than 1048576 bytes";
    QTest::newRow("a control character") << QStringLiteral("begin\n  writeln(1)\n\u0001end.\n")
                                         << "control character 0x01 on line 3";
    QTest::newRow("2,000 lines") << QStringLiteral("begin\n") + line.repeated(1998) +
                                        QStringLiteral("end.")
                                 << "";
}

void TestProgramDocument::aFileSelsortCouldNotOpenIsNotSavedUnasked() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    const QByteArray old = "begin\nend.\n";
    QVERIFY(put(path, old));
    ProgramDocument document;
    QVERIFY(document.load(path));
    document.setText(text);
    const bool done = document.save();
    if (!words.isEmpty()) {
        QVERIFY(!done);
        QCOMPARE(document.concern(), ProgramDocument::Concern::WouldNotOpen);
        QVERIFY2(document.errorString().contains(words) &&
                     document.errorString().contains(QStringLiteral("could not open it again")),
                 qPrintable(document.errorString()));
        QCOMPARE(contentsOf(path), old);
        QVERIFY(document.isModified());
        // Saved as another file, the same is asked.
        QVERIFY(!document.saveAs(dir.filePath("copy.pas")));
        QCOMPARE(document.concern(), ProgramDocument::Concern::WouldNotOpen);
        // The refusal must come before the new file is created, or an empty copy would be left
        // behind.
        QVERIFY(!QFile::exists(dir.filePath("copy.pas")));
        // The refused saveAs() has not moved the document: this save goes to the first path, as
        // the comparison at the end shows.
        QVERIFY(document.save(ProgramDocument::Concern::WouldNotOpen));
    } else {
        QVERIFY2(done, qPrintable(document.errorString()));
    }
    QCOMPARE(contentsOf(path), text.toUtf8());
}

// Each row replaces "from" by "to" in the loaded text and gives the bytes then expected in the
// file. Replacement characters cannot be turned back into the bytes they came from, so lines that
// were not edited have to keep their original bytes.
void TestProgramDocument::bytesOfLinesNotEditedAreKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("asked");
    // UTF-8 with a byte-order mark, and "Привет" and "мир" in Windows-1251 on lines 3 and 4: they
    // read as replacement characters.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray hello = "  writeln('\xCF\xF0\xE8\xE2\xE5\xF2');";
    const QByteArray world = "  writeln('\xEC\xE8\xF0')";
    const auto file = [&](const QByteArray& first, const QByteArray& extra,
                          const QByteArray& fourth) {
        return bom + first + "\r\nbegin\r\n" + extra + hello + "\r\n" + fourth + "\r\nend.\r\n";
    };
    const QByteArray mixed = file("program p;", "", world);
    QTest::newRow("saved unchanged") << mixed << ""
                                     << "" << mixed << false;
    QTest::newRow("another line edited") << mixed << "program p;"
                                         << "program q;" << file("program q;", "", world) << false;
    // The unreadable lines move from 3 and 4 to 4 and 5 and must keep their bytes, so lines cannot
    // be matched by number alone.
    QTest::newRow("a line added before them")
        << mixed << "begin\n"
        << "begin\n  writeln(0);\n"
        << file("program p;", "  writeln(0);\r\n", world) << false;
    QTest::newRow("a line before them removed")
        << mixed << "program p;\n"
        << "" << QByteArray(mixed).replace("program p;\r\n", "") << false;
    QTest::newRow("their line edited")
        << mixed << "')\n"
        << "', 1)\n"
        << file("program p;", "", "  writeln('\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD', 1)") << true;
    // The three 0x1A bytes after the last line must stay, both when nothing is changed and when
    // another line is.
    const QByteArray padded = "begin\r\nend.\r\n\x1A\x1A\x1A";
    QTest::newRow("end-of-file marks") << padded << ""
                                       << "" << padded << false;
    QTest::newRow("end-of-file marks, a line edited")
        << padded << "begin"
        << "begin { 1 }" << QByteArray("begin { 1 }\r\nend.\r\n\x1A\x1A\x1A") << false;
}

void TestProgramDocument::bytesOfLinesNotEditedAreKept() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QByteArray, expected);
    QFETCH(bool, asked);
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    QVERIFY(put(path, bytes));
    ProgramDocument document;
    QVERIFY2(document.load(path), qPrintable(document.errorString()));
    if (!from.isEmpty()) {
        QString text = document.text();
        // A row whose "from" is not in the text would edit nothing and could pass without testing
        // anything.
        QVERIFY(text.contains(from));
        document.setText(text.replace(from, to));
    }
    const bool done = document.save();
    if (asked) {
        QVERIFY(!done);
        QCOMPARE(document.concern(), ProgramDocument::Concern::UnreadableRewritten);
        QVERIFY2(document.errorString().contains(QStringLiteral("could not be read in UTF-8")),
                 qPrintable(document.errorString()));
        QCOMPARE(contentsOf(path), bytes);
        // With this concern allowed, the same save goes through and the replacement characters are
        // written.
        QVERIFY(document.save(ProgramDocument::Concern::UnreadableRewritten));
    } else {
        QVERIFY2(done, qPrintable(document.errorString()));
    }
    QCOMPARE(contentsOf(path), expected);
    // Saved again as it stands, nothing is asked and nothing changes.
    QVERIFY2(document.save(), qPrintable(document.errorString()));
    // The replacement characters are now what the file really holds, so they no longer count as a
    // loss.
    QCOMPARE(contentsOf(path), expected);
}

void TestProgramDocument::aCrashWhileSavingLosesNothing() {
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    const QString recoveryFolder = dir.filePath("recovery");
    QVERIFY(put(path, kOld));
    QProcess child;
    // The child's messages go straight to the output of the test, where they help if it ends in
    // another way than expected.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kCrashWhileSaving), path, recoveryFolder});
    QVERIFY(child.waitForStarted());
    // Asked for while the child is known to have started; once it has finished, processId() gives
    // 0. The number is needed below for the name of the temporary file.
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(60000));
    // Killed by a signal, as opposed to having returned one of its exit codes.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The part-written bytes went to a file beside this one, so the old program is still whole.
    QCOMPARE(contentsOf(path), kOld);
    // Its temporary file is left, part-written, and named as its own.
    const QStringList left = hiddenEntries(dir.path());
    // The leftover and the program itself. The recovery folder is not counted, as folders are not
    // listed, and the leftover's dot puts it first. For process 4321 its name would end in
    // "-4321." and six letters or digits.
    QCOMPARE(left.size(), 2);
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^\\.lesson\\.pas\\.selsort-%1\\.[A-Za-z0-9]{6}$").arg(pid))
                 .match(left.front())
                 .hasMatch(),
             qPrintable(left.join(u' ')));
    // What was saved is offered back.
    const QList<Recovery::Entry> entries = Recovery::pending(recoveryFolder);
    // The copy holds the whole text, although the file beside the program was cut off at 4096
    // bytes.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front().path, path);
    QCOMPARE(entries.front().text, longerText());
    // The next open of the file takes the leftover away.
    ProgramDocument document;
    QVERIFY(document.load(path));
    QCOMPARE(hiddenEntries(dir.path()), QStringList{"lesson.pas"});
    // Restored after the load, so the document again has the text that the crash kept from being
    // saved.
    QVERIFY(Recovery::restore(entries.front(), document));
    QCOMPARE(document.text(), longerText());
}

// A leftover may go only if its name is made from exactly this file's name and a process number,
// and that process is not a running copy of this program other than the one asking. Where any of
// this is in doubt, the file is kept.
void TestProgramDocument::leftoversOfOurSavesGo_data() {
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<bool>("kept");
    // {ended}: a process that has ended; {this}: this one; {stranger}: another program's running
    // process; {running}: a running program of ours.
    QTest::newRow("its program ended") << ".lesson.pas.selsort-{ended}.a1B2c3" << false;
    QTest::newRow("this program's") << ".lesson.pas.selsort-{this}.a1B2c3" << false;
    QTest::newRow("its number another program's now")
        << ".lesson.pas.selsort-{stranger}.Zz09aQ" << false;
    QTest::newRow("its program still runs") << ".lesson.pas.selsort-{running}.a1B2c3" << true;
    QTest::newRow("another file's") << ".other.pas.selsort-{ended}.a1B2c3" << true;
    // Belongs to "lesson.pas.bak". A test of the beginning of the name alone would take it for a
    // leftover of "lesson.pas".
    QTest::newRow("a file whose name starts alike")
        << ".lesson.pas.bak.selsort-{ended}.a1B2c3" << true;
    QTest::newRow("an editor's swap file") << ".lesson.pas.swp" << true;
    QTest::newRow("no process named") << ".lesson.pas.a1B2c3" << true;
}

void TestProgramDocument::leftoversOfOurSavesGo() {
    QFETCH(QString, leftover);
    QFETCH(bool, kept);
    // Gives the number of a process that is surely over: "true" exits at once and is waited for.
    // The number is read before that, since it is gone afterwards.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    // Started only in the rows that name them. In the others processId() is 0, and no placeholder
    // is there to take it.
    QProcess stranger;
    QProcess running;
    if (leftover.contains(QLatin1String("{stranger}"))) {
        // Sleeps far longer than the test takes. Its number is in use, but by another program, so
        // to find a process alive is not enough.
        stranger.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(stranger.waitForStarted());
    }
    if (leftover.contains(QLatin1String("{running}"))) {
        // A copy of this very executable, so it counts as a running program of ours, whose save
        // might still be under way.
        running.start(QCoreApplication::applicationFilePath(), {QLatin1String(kRunUntilInputEnds)});
        QVERIFY(running.waitForStarted());
    }
    leftover.replace(QLatin1String("{ended}"), QString::number(endedPid))
        .replace(QLatin1String("{this}"), QString::number(QCoreApplication::applicationPid()))
        .replace(QLatin1String("{stranger}"), QString::number(stranger.processId()))
        .replace(QLatin1String("{running}"), QString::number(running.processId()));
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    QVERIFY(put(path, kOld));
    // In the order hiddenEntries() gives, with the dot name first.
    const QStringList after = kept ? QStringList{leftover, QStringLiteral("lesson.pas")}
                                   : QStringList{QStringLiteral("lesson.pas")};
    QVERIFY(put(dir.filePath(leftover), "begin\r\n  writeln("));
    ProgramDocument document;
    QVERIFY(document.load(path));
    QCOMPARE(hiddenEntries(dir.path()), after);
    // Left again, and the file saved.
    QVERIFY(put(dir.filePath(leftover), "begin\r\n  writeln("));
    // Loading and saving must both clear up, so the leftover is put back and the same list
    // expected after the save.
    document.setText(longerText());
    QVERIFY2(document.save(), qPrintable(document.errorString()));
    QCOMPARE(hiddenEntries(dir.path()), after);
    // "sleep" has to be killed, while the child of ours ends by itself when its input is closed.
    // Both are waited for, as a QProcess must not be destroyed while its process runs.
    if (stranger.state() != QProcess::NotRunning) {
        stranger.kill();
        stranger.waitForFinished();
    }
    if (running.state() != QProcess::NotRunning) {
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished());
    }
}

void TestProgramDocument::savedWhereItIsInAReadOnlyFolder_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("longer") << 400 << false;
    // No lines between the first and the last leave 13 bytes where there were 42. Written in
    // place, the file must also be cut to the new length, or the end of the old program would
    // follow the new one.
    QTest::newRow("shorter") << 0 << false;
    QTest::newRow("write cut short") << 400 << true;
}

// A file the user may write, in a folder that takes no new file: no temporary file can be made
// beside it, so it is written where it is.
void TestProgramDocument::savedWhereItIsInAReadOnlyFolder() {
    QFETCH(int, lines);
    QFETCH(bool, cutShort);
    const bool root = ::geteuid() == 0;
    const QTemporaryDir dir;
    const QString folder = dir.filePath("handouts");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/old.pas");
    const QByteArray old = "begin\r\n  writeln(1);\r\n  writeln(2)\r\nend.\r\n";
    QVERIFY(put(path, old));
    std::optional<SmallFilesystem> filesystem;
    std::optional<BoundFile> bound;
    if (root) {
        // Root writes in any folder it may write: the folder's filesystem is read-only instead,
        // and the file one bound there from a writable one.
        filesystem.emplace(folder);
        if (!filesystem->mounted())
            QSKIP("a small filesystem of its own needs tmpfs");
        // The mount has hidden the first file, and a bind mount needs an existing file to sit on,
        // so it is written again before the filesystem becomes read-only.
        QVERIFY(put(path, old));
        QVERIFY(filesystem->makeReadOnly());
        QVERIFY(put(dir.filePath("writable.pas"), old));
        // The path now leads to a file on a writable filesystem, although its folder takes no new
        // files. That is the same situation the permissions make for an ordinary user.
        bound.emplace(dir.filePath("writable.pas"), path);
        if (!bound->bound())
            QSKIP("this system refuses a bind mount");
    } else {
        // Only the folder loses its write permission; the file keeps its own and can still be
        // written.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    ProgramDocument document;
    QVERIFY(document.load(path));
    const QString text =
        QStringLiteral("begin\n") +
        QStringLiteral("  writeln('a long line of the program');\n").repeated(lines) +
        QStringLiteral("end.\n");
    document.setText(text);
    std::optional<FileSizeLimit> limit;
    if (cutShort)
        limit.emplace(4096);
    const bool done = document.save();
    limit.reset();
    // Holds for success and failure alike: whatever way the save took, it leaves no second file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pas"});
    if (cutShort) {
        QVERIFY(!done);
        QVERIFY2(document.errorString().contains(QStringLiteral("File too large")),
                 qPrintable(document.errorString()));
        // With no temporary file, the write goes over the old bytes themselves. When it fails at
        // 4096 bytes, the 42 old ones must therefore be put back.
        QCOMPARE(contentsOf(path), old);
        QVERIFY(document.isModified());
    } else {
        QVERIFY2(done, qPrintable(document.errorString()));
        QCOMPARE(contentsOf(path), text.toUtf8().replace("\n", "\r\n"));
        QVERIFY(!document.isModified());
    }
    // Let go before the small filesystem on which the path lies; that one is unmounted when the
    // test returns.
    bound.reset();
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestProgramDocument::untitledProgram() {
    ProgramDocument document;
    document.newProgram();
    QVERIFY(document.isUntitled());
    QVERIFY(!document.isModified());
    QCOMPARE(document.displayName(), QStringLiteral("Untitled"));
    // The template is a program that runs as it is, with the array nearly every lesson needs.
    const pascal::Checking checking = pascal::check(document.text().toStdString());
    QVERIFY(checking.ok());
    QVERIFY2(
        document.text().contains(QRegularExpression(QStringLiteral(R"(\w+\s*:\s*array\s*\[)"))),
        qPrintable(document.text()));
    document.setText(document.text() + QStringLiteral("{ more }\n"));
    // There is no path yet, so save() has to fail with a message and leave it to saveAs() to give
    // one.
    QVERIFY(!document.save());
    QVERIFY(!document.errorString().isEmpty());
    const QTemporaryDir dir;
    const QString path = dir.filePath("new.pas");
    QSignalSpy pathChanged(&document, &ProgramDocument::pathChanged);
    QVERIFY(document.saveAs(path));
    QCOMPARE(pathChanged.count(), 1);
    QCOMPARE(document.displayName(), QStringLiteral("new.pas"));
    // A new program is written in UTF-8 with the LF line ends of its text, as there is no earlier
    // file to follow.
    QCOMPARE(contentsOf(path), document.text().toUtf8());
}

// Two signals for three edits: the first turns the state to modified, the second finds it so
// already, and the third, back at the original text, turns it off. What counts is the comparison
// with the saved text and not that an edit took place.
void TestProgramDocument::modifiedFollowsTheText() {
    ProgramDocument document;
    QSignalSpy modified(&document, &ProgramDocument::modifiedChanged);
    const QString original = document.text();
    document.setText(original + u'x');
    document.setText(original + QStringLiteral("xy"));
    // Typed back to what the file has: nothing to save.
    document.setText(original);
    QCOMPARE(modified.count(), 2);
    QCOMPARE(modified.at(0).at(0).toBool(), true);
    QCOMPARE(modified.at(1).at(0).toBool(), false);
    QVERIFY(!document.isModified());
}

int main(int argc, char** argv) {
    // The roles are tested before QTest reads the arguments, as it would refuse options it does
    // not know, and before the application object is made, because crashWhileSaving() makes its
    // own and there may be only one.
    if (argc > 1 && QByteArray(argv[1]) == kCrashWhileSaving)
        return crashWhileSaving(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == kRunUntilInputEnds)
        return runUntilInputEnds();
    QCoreApplication app(argc, argv);
    TestProgramDocument test;
    // Part of what QTEST_MAIN would supply; main() is written out here to make room for the child
    // roles.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_programdocument.moc"
