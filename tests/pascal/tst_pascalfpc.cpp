/*
 * Holds the project's own command-line binary to what Free Pascal does with the same programs.
 * Each test takes its rows from one folder through programs, compiles the file into a shared
 * temporary directory and compares the two sides: equal output where the program ends well, equal
 * output and error line for a run-time error, and an equal line of the first error where the text
 * must not compile. Free Pascal's side is checked first, so that a broken sample shows up as such
 * and not as a difference.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "FpcProgram.h"

namespace {

// A status of -1 stands for a process that did not start, ran out of time or crashed; no exit code
// of a normal end is mixed with it.
struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Result run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Gives the child an end of file. Without it a program that reads past its input would wait
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        // The killed process has to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray inputOf(const QString& program) {
    QFile file(QString(program).replace(QStringLiteral(".pas"), QStringLiteral(".in")));
    // A program without an .in file beside it runs on empty input.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line number in the text after `before`, or 0.
int lineAfter(const QString& text, const QString& pattern) {
    // The pattern needs a first capture group of digits. Only the first match counts, so later
    // messages do not matter.
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

class TestPascalFpc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameOutput_data();
    void sameOutput();
    void sameRunTimeError_data();
    void sameRunTimeError();
    void sameCheckError_data();
    void sameCheckError();

private:
    // Compiled as the school subset means it: integer of 32 bits (objfpc mode), range and
    // overflow checks on, line information for the place of a run-time error.
    Result compile(const QString& file, QString& binary);
    void programs(const QString& folder);

    QTemporaryDir m_work;
};

void TestPascalFpc::initTestCase() {
    QVERIFY(m_work.isValid());
}

Result TestPascalFpc::compile(const QString& file, QString& binary) {
    // Hands the path back through the parameter. Programs of equal base name share it, which works
    // because each row compiles before it runs.
    binary = m_work.filePath(QFileInfo(file).baseName());
    const FpcCompiled compiled = fpcCompile({"-Mobjfpc", "-Cr", "-Co", "-gl", "-v0"}, file, binary);
    return {compiled.status, compiled.out, compiled.err};
}

void TestPascalFpc::programs(const QString& folder) {
    QTest::addColumn<QString>("file");
    const QDir dir(QStringLiteral(PROGRAMS_DIR "/") + folder);
    const QStringList names = dir.entryList({"*.pas"}, QDir::Files, QDir::Name);
    // A wrong or empty folder has to fail here, or the test would pass with no rows.
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(name.toUtf8().constData()) << dir.filePath(name);
}

void TestPascalFpc::sameOutput_data() {
    programs(QString());
}

void TestPascalFpc::sameOutput() {
    QFETCH(QString, file);
    QString binary;
    const Result compiled = compile(file, binary);
    QVERIFY2(compiled.status == 0, compiled.out.constData());
    const QByteArray input = inputOf(file);
    const Result fpc = run(binary, {}, input);
    QCOMPARE(fpc.status, 0);
    const Result ours = run(QStringLiteral(SELSORT_BINARY),
                            {"--lang", "en", "--run", file, "--input", QString::fromUtf8(input)});
    QVERIFY2(ours.status == 0, ours.err.constData());
    QCOMPARE(ours.err, QByteArray());
    // Two empty outputs would be equal and prove nothing.
    QVERIFY(!fpc.out.isEmpty());
    QCOMPARE(ours.out, fpc.out);
}

void TestPascalFpc::sameRunTimeError_data() {
    programs(QStringLiteral("runtime"));
}

void TestPascalFpc::sameRunTimeError() {
    QFETCH(QString, file);
    QString binary;
    const Result compiled = compile(file, binary);
    QVERIFY2(compiled.status == 0, compiled.out.constData());
    const QByteArray input = inputOf(file);
    const Result fpc = run(binary, {}, input);
    // Shuts out both a normal end, 0, and the -1 of run.
    QVERIFY(fpc.status > 0);
    const int fpcLine = lineAfter(QString::fromUtf8(fpc.err), QStringLiteral("line (\\d+) of"));
    // Checked before the comparison, since 0 on both sides would look like agreement.
    QVERIFY2(fpcLine > 0, fpc.err.constData());
    const Result ours = run(QStringLiteral(SELSORT_BINARY),
                            {"--lang", "en", "--run", file, "--input", QString::fromUtf8(input)});
    QCOMPARE(ours.status, 1);
    QCOMPARE(ours.out, fpc.out);
    // The path is escaped because its dots are literal. The column is matched but not compared.
    const int ourLine = lineAfter(QString::fromUtf8(ours.err),
                                  QRegularExpression::escape(file) +
                                      QStringLiteral(":(\\d+):\\d+: run-time error: "));
    QCOMPARE(ourLine, fpcLine);
}

void TestPascalFpc::sameCheckError_data() {
    programs(QStringLiteral("errors"));
}

void TestPascalFpc::sameCheckError() {
    QFETCH(QString, file);
    QString binary;
    const Result compiled = compile(file, binary);
    QVERIFY(compiled.status != 0);
    const int fpcLine = lineAfter(QString::fromUtf8(compiled.out),
                                  QStringLiteral("\\.pas\\((\\d+),\\d+\\) (?:Error|Fatal)"));
    QVERIFY2(fpcLine > 0, compiled.out.constData());
    const Result ours = run(QStringLiteral(SELSORT_BINARY), {"--lang", "en", "--check", file});
    QCOMPARE(ours.status, 1);
    QCOMPARE(ours.out, QByteArray());
    // Without the multiline option '^' matches only at the start of the whole text, so the first
    // thing printed must be this error.
    const int ourLine = lineAfter(QString::fromUtf8(ours.err),
                                  QStringLiteral("^") + QRegularExpression::escape(file) +
                                      QStringLiteral(":(\\d+):\\d+: error: "));
    QCOMPARE(ourLine, fpcLine);
}

QTEST_GUILESS_MAIN(TestPascalFpc)
#include "tst_pascalfpc.moc"
