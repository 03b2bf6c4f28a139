/*
 * Damages programs of the corpus in one of six ways and passes the bytes to check, which tests
 * where the messages point and, if the text still compiles, runs it to its end under a small step
 * limit. One generator feeds the choice of program, the edits and the program's own random calls,
 * so an added or removed draw changes the rounds after it. The corpus has to be loaded first, by
 * initTestCase.
 */
#include "Machine.h"
#include "Program.h"
#include "Source.h"

#include <QDir>
#include <QTest>

#include <random>
#include <string>
#include <vector>

// Mutations of the corpus, truncations and random bytes through the reader, the checker and a
// bounded run: never a crash or a hang, every error on a line that exists. Seeded, so a failure
// repeats; SELSORT_FUZZ_ROUNDS runs it longer, outside CI.
class TestPascalFuzz : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mutations();

private:
    std::vector<std::string> m_corpus;
};

namespace {

// Tokens that open or close something, put in without their partner, plus values at a limit:
// 2147483648 is one more than maxint.
const char* const kPieces[] = {
    "begin",    "end",
    "end.",     "(",
    ")",        "[",
    "]",        "'",
    "{",        "}",
    "(*",       "*)",
    "//",       ":=",
    ";",        ":",
    "..",       ",",
    "div 0",    "mod 0",
    "maxint",   "2147483648",
    "-",        "for",
    "while",    "repeat",
    "until",    "if",
    "then",     "else",
    "do",       "to",
    "downto",   "var",
    "const",    "array[1..3] of integer",
    "x",        "m[",
    "random(",  "readln",
    "write(",   ":1000000",
    "break",    "continue",
    "exit",     "\r",
    "\n",       "\t",
    "\xD0\xBF", "\xEF\xBB\xBF",
    "\xCF",     "\x8F",
    "#",        "$",
    "1e5",      "1.5",
    "not",      "and",
};

// A failed QVERIFY returns from this function only, so the caller has to ask whether the test has
// failed.
void check(const std::string& bytes, std::mt19937& random) {
    const pascal::SourceReading reading = pascal::readSource(bytes);
    const pascal::Checking checking = pascal::check(bytes);
    // A refusal without a message is a failure too.
    QVERIFY(!checking.errors.empty() || checking.ok());
    for (const pascal::Message& error : checking.errors) {
        QVERIFY(!error.english().empty());
        if (error.line == 0) {
            QVERIFY(!reading.ok());
            continue;
        }
        const pascal::Source& source = reading.source;
        if (!reading.ok()) {
            // Placed by the bytes' own line ends, before they were read as a text.
            QVERIFY(error.line >= 1);
            continue;
        }
        QVERIFY2(error.line >= 1 && error.line <= source.lineCount(), error.english().c_str());
        QVERIFY(error.column >= 1);
        // One past the end is allowed, for something missing there: a line of 4 letters takes
        // columns 1 to 5.
        QVERIFY(error.column <= pascal::codePoints(source.line(error.line)) + 1);
    }
    if (!checking.ok())
        return;
    pascal::Machine machine(
        checking.program, "3 1 4 1 5 9 2 6 x",
        [&](int range) { return std::uniform_int_distribution<int>(0, range - 1)(random); }, 2000);
    while (!machine.finished())
        machine.step();
    // The 2000 allowed steps and the one that reports the limit.
    QVERIFY(machine.state().steps <= 2001);
    QVERIFY(machine.output().size() <= pascal::kMostOutput);
    if (const auto& error = machine.error()) {
        QVERIFY(error->line >= 1 && error->line <= checking.program->source.lineCount());
    }
}

} // namespace

void TestPascalFuzz::initTestCase() {
    QDir dir(QStringLiteral(PROGRAMS_DIR));
    // The listing does not go into subfolders, so they are named here.
    for (const QString& folder : {QString("."), QString("errors"), QString("runtime")}) {
        const QDir sub(dir.filePath(folder));
        // Sorted, because the seeded generator picks programs by index; another order would give
        // other rounds.
        for (const QString& name : sub.entryList({"*.pas"}, QDir::Files, QDir::Name)) {
            QFile file(sub.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_corpus.push_back(file.readAll().toStdString());
        }
    }
    // Catches a wrong path, and keeps the index drawn in mutations valid.
    QVERIFY(m_corpus.size() > 20);
}

void TestPascalFuzz::mutations() {
    const int rounds = qEnvironmentVariableIsSet("SELSORT_FUZZ_ROUNDS")
                           ? qEnvironmentVariableIntValue("SELSORT_FUZZ_ROUNDS")
                           : 20000;
    std::mt19937 random(20261217);
    // Gives 0 to n - 1, and 0 for an n of 0, where the distribution would have no valid range.
    const auto below = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < rounds; ++round) {
        std::string text = m_corpus[below(m_corpus.size())];
        const int kind = int(below(6));
        const int edits = 1 + int(below(8));
        for (int e = 0; e < edits && kind != 5; ++e) {
            // Drawn anew for each edit, as the length changes; the + 1 lets an edit fall at the
            // very end.
            const std::size_t at = below(text.size() + 1);
            switch (kind) {
            case 0:
                if (!text.empty())
                    text[below(text.size())] = char(below(256));
                break;
            case 1:
                text.insert(at, kPieces[below(std::size(kPieces))]);
                break;
            case 2:
                text.erase(at, below(40));
                break;
            case 3:
                text.insert(at, text.substr(below(text.size() + 1), below(60)));
                break;
            case 4:
                text.resize(at);
                break;
            }
        }
        // Kind 5 skips the edits and replaces the whole text with up to 1999 random bytes.
        if (kind == 5) {
            text.resize(below(2000));
            for (char& c : text)
                c = char(below(256));
        }
        check(text, random);
        if (QTest::currentTestFailed()) {
            qWarning("round %d failed on:\n%s", round, text.c_str());
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestPascalFuzz)
#include "tst_pascalfuzz.moc"
