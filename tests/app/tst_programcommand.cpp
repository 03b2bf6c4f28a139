/*
 * Runs the commands --check, --run and --trace on small Pascal programs and compares exit status,
 * standard output and standard error with expected texts. write() puts a program into a temporary
 * directory, and command() parses arguments as the command line would and calls
 * runProgramCommand() in this process on string streams, returning an Outcome. The directory is
 * what the tests share, and a later program overwrites an earlier one of the same name. fullDisk()
 * also starts the built binary, to see its real standard output fail.
 */
#include "ProgramCommand.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

} // namespace

class TestProgramCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void modes_data();
    void modes();
    void traceColumns();
    void traceFormulas();
    void unreadableFile();
    void fullDisk_data();
    void fullDisk();

private:
    // Standard output is `out` when one is given.
    Outcome command(const QStringList& arguments, const std::string& stdinText = {},
                    std::ostream* out = nullptr);
    QString write(const QString& name, const QByteArray& text);

    QTemporaryDir m_dir;
};

void TestProgramCommand::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// Returns the full path, or an empty string if opening or writing fails. The QFile closes as it
// goes out of scope, so the text is flushed before command() opens the path.
QString TestProgramCommand::write(const QString& name, const QByteArray& text) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return file.fileName();
}

Outcome TestProgramCommand::command(const QStringList& arguments, const std::string& stdinText,
                                    std::ostream* out) {
    const CommandLine line = parseCommandLine(QStringList{"selsort"} + arguments);
    std::istringstream in(stdinText);
    std::ostringstream captured;
    std::ostringstream err;
    const int status = runProgramCommand(line.options, in, out ? *out : captured, err);
    return {status, captured.str(), err.str()};
}

void TestProgramCommand::modes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    // With FILE standing for the program's path.
    QTest::addColumn<QString>("err");
    const QByteArray sum = "var a, b: integer;\r\nbegin\r\n  read(a, b);\r\n  writeln(a + b);\r\n"
                           "  writeln(a div b)\r\nend.\r\n";
    QTest::newRow("check, no error") << QStringList{"--check"} << sum << 0 << ""
                                     << "";
    QTest::newRow("check, two errors")
        << QStringList{"--check"}
        << QByteArray("var x: integer;\nbegin\n  y := 1;\n  x := true\nend.") << 1 << ""
        << "FILE:3:3: error: unknown name 'y': did you mean 'x'?\n"
           "FILE:4:8: error: type mismatch: expected integer but found boolean\n";
    // The literal is split after \x7F because a hex escape takes in every hex digit that follows,
    // and the E of ELF is one.
    QTest::newRow("check, whole file refused")
        << QStringList{"--check"}
        << QByteArray("\x7F"
                      "ELF\x02\x01",
                      6)
        << 1 << ""
        << "FILE:1:1: error: the file is not a text file (it has the control character 0x7F): "
           "open the program's .pas file\n";
    QTest::newRow("run") << QStringList{"--run", "--input", "7 2"} << sum << 0 << "9\n3\n"
                         << "";
    QTest::newRow("run-time error after output")
        << QStringList{"--run", "--input", "7 0"} << sum << 1 << "7\n"
        << "FILE:5:3: run-time error: division by zero\n";
    QTest::newRow("run refuses a program with errors")
        << QStringList{"--run"} << QByteArray("begin\n  x := 1\nend.") << 1 << ""
        << "FILE:2:3: error: unknown name 'x': declare it in var or const\n";
    // The loop test and the write each count as a statement: test, write, test, write, test make
    // 5, so 11 has been printed and the limit is reported at the write that would come sixth.
    QTest::newRow("step limit") << QStringList{"--run", "--steps", "5"}
                                << QByteArray("begin\n  while true do\n    write(1)\nend.") << 1
                                << "11"
                                << "FILE:3:5: run-time error: the program has run 5 statements "
                                   "without ending: does the loop on line 2 ever end?\n";
}

void TestProgramCommand::modes() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, program);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString file = write(QStringLiteral("program.pas"), program);
    QVERIFY(!file.isEmpty());
    // Each program runs twice, from the file and then from standard input by way of -, and must
    // behave alike but for the name in its messages.
    const Outcome fromFile = command(QStringList{file} + arguments);
    QCOMPARE(fromFile.status, status);
    QCOMPARE(QString::fromStdString(fromFile.out), out);
    // replace() changes the string it is called on, so it works on a copy; err still holds FILE
    // for the second comparison.
    QCOMPARE(QString::fromStdString(fromFile.err), QString(err).replace("FILE", file));
    const Outcome fromInput = command(QStringList{"-"} + arguments, program.toStdString());
    QCOMPARE(fromInput.status, status);
    QCOMPARE(QString::fromStdString(fromInput.out), out);
    QCOMPARE(QString::fromStdString(fromInput.err), QString(err).replace("FILE", "<stdin>"));
}

void TestProgramCommand::traceColumns() {
    const QString file = write(QStringLiteral("trace.pas"),
                               "var m: array[0..24] of integer; i: integer; ok: boolean;\n"
                               "begin\n"
                               "  ok := true;\n"
                               "  for i := 0 to 1 do\n"
                               "    m[i] := i + 5;\n"
                               "  write(m[1], ok)\n"
                               "end.\n");
    const Outcome outcome = command({"--trace", file});
    QCOMPARE(outcome.status, 0);
    // Rows end in \r\n, so splitting leaves an empty piece after the last one. Taking it off
    // checks that ending and leaves the header and eight steps.
    QStringList lines = QString::fromStdString(outcome.out).split("\r\n");
    QCOMPARE(lines.takeLast(), QString());
    QStringList header{"step", "line", "statement", "effect"};
    for (int i = 0; i < 20; ++i)
        header << QString("m[%1]").arg(i);
    header << "m[20..24]: not shown"
           << "i"
           << "ok"
           << "output";
    QCOMPARE(lines.at(0), header.join(','));
    // Twenty empty cells need 19 commas between them. Once two are filled, 5,6 and 18 more commas
    // again make twenty cells.
    const QString empty20 = QString(19, u',');
    QCOMPARE(lines.at(1), "1,3,ok := true,ok := TRUE," + empty20 + ",,,TRUE,");
    QCOMPARE(lines.at(3), "3,5,m[i] := i + 5,m[0] := 5,5" + empty20 + ",,0,TRUE,");
    // The effect has a comma of its own, so that cell is quoted. The loop variable stops at 2, one
    // past the bound.
    QCOMPARE(lines.at(6),
             "6,4,for i := 0 to 1 do,\"i := 2, loop ends\",5,6" + QString(18, u',') + ",,2,TRUE,");
    QCOMPARE(lines.at(7),
             "7,6,\"write(m[1], ok)\",write 6TRUE,5,6" + QString(18, u',') + ",,2,TRUE,6TRUE");
    // The output cell holds what its own step wrote: 6TRUE was in the row above, and this one is
    // empty.
    QCOMPARE(lines.at(8), "8,7,end.,the program ends,5,6" + QString(18, u',') + ",,2,TRUE,");
    QCOMPARE(lines.size(), 9);
}

// What the program prints opens in a spreadsheet as text, not as a formula; numbers stay numbers.
void TestProgramCommand::traceFormulas() {
    const QString file = write(QStringLiteral("formulas.pas"),
                               "var x: integer;\nbegin\n  x := -5;\n  write('=1+2');\n"
                               "  write('@A1', x)\nend.\n");
    const Outcome outcome = command({"--trace", file});
    QCOMPARE(outcome.status, 0);
    const QStringList lines = QString::fromStdString(outcome.out).split("\r\n");
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(1), "1,3,x := -5,x := -5,-5,");
    // A printed text that begins with = or @ gets an apostrophe in front in the output cell, while
    // the effect cell starts with the word write and the number -5 stays as it is.
    QCOMPARE(lines.at(2), "2,4,write('=1+2'),write =1+2,-5,\"'=1+2\"");
    QCOMPARE(lines.at(3), "3,5,\"write('@A1', x)\",write @A1-5,-5,\"'@A1-5\"");
}

void TestProgramCommand::unreadableFile() {
    const Outcome outcome = command({"--check", m_dir.filePath("missing.pas")});
    QCOMPARE(outcome.status, 1);
    QVERIFY(outcome.out.empty());
    QVERIFY(QString::fromStdString(outcome.err)
                .startsWith("selsort: cannot read " + m_dir.filePath("missing.pas") + ": "));
}

void TestProgramCommand::fullDisk_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("status");
    // With FILE standing for the program's path.
    QTest::addColumn<QString>("err");
    const QByteArray prints = "begin\n  writeln(42)\nend.\n";
    // Far more than a stream's buffer: the disk fills in the middle of a row.
    const QByteArray counting =
        "var i: integer;\nbegin\n  for i := 1 to 5000 do\n    writeln(i)\nend.\n";
    QTest::newRow("run") << QStringList{"--run"} << prints << 1
                         << "selsort: cannot write what the program printed to standard output: "
                            "No space left on device\n";
    QTest::newRow("run, then a run-time error")
        << QStringList{"--run"}
        << QByteArray("var z: integer;\nbegin\n  z := 0;\n  writeln(1);\n  writeln(1 div z)\nend.")
        << 1
        << "selsort: cannot write what the program printed to standard output: "
           "No space left on device\n"
           "FILE:5:3: run-time error: division by zero\n";
    // With nothing to write, the full disk does no harm and the status is 0.
    QTest::newRow("run that prints nothing")
        << QStringList{"--run"} << QByteArray("var i: integer;\nbegin\n  i := 1\nend.") << 0 << "";
    QTest::newRow("trace") << QStringList{"--trace"} << prints << 1
                           << "selsort: cannot write the trace to standard output: No space left "
                              "on device\n";
    QTest::newRow("long trace") << QStringList{"--trace"} << counting << 1
                                << "selsort: cannot write the trace to standard output: No space "
                                   "left on device\n";
}

// Standard output on a full disk, as `> /dev/full` gives it: to the command, then to the program
// itself, whose standard output is the C library's.
void TestProgramCommand::fullDisk() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, program);
    QFETCH(int, status);
    QFETCH(QString, err);
    // This device can be opened but fails writes with No space left on device. Systems without it
    // skip the test.
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("no /dev/full here");
    const QString file = write(QStringLiteral("program.pas"), program);
    QVERIFY(!file.isEmpty());
    // Opening succeeds; a short text such as 42 sits in the stream's buffer, and the failure shows
    // when it is flushed.
    std::ofstream full("/dev/full");
    QVERIFY(full.is_open());
    const Outcome outcome = command(QStringList{file} + arguments, {}, &full);
    QCOMPARE(outcome.status, status);
    QCOMPARE(QString::fromStdString(outcome.err), QString(err).replace("FILE", file));

    QProcess selsort;
    selsort.setStandardOutputFile(QStringLiteral("/dev/full"));
    // The child's messages are compared in English, so its locale is pinned: LC_ALL overrides the
    // other locale variables, and LANGUAGE could still choose translations.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    selsort.setProcessEnvironment(environment);
    selsort.start(QStringLiteral(SELSORT_BINARY), QStringList{file} + arguments);
    QVERIFY(selsort.waitForFinished(60000));
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(selsort.exitStatus(), QProcess::NormalExit);
    QCOMPARE(selsort.exitCode(), status);
    QCOMPARE(QString::fromLocal8Bit(selsort.readAllStandardError()),
             QString(err).replace("FILE", file));
}

QTEST_GUILESS_MAIN(TestProgramCommand)
#include "tst_programcommand.moc"
