/*
 * Tests the catalogue's Pascal examples: their form, their match with the folder, their Russian
 * versions and the results they give when run. bytesOf reads a source, programOf checks it into a
 * program, and runScripted runs that with random numbers taken from a script. scriptOf derives the
 * script from a seed, so a run can be repeated, and the same numbers can be fed to a Free Pascal
 * binary for comparison. Slots ending in _data supply the rows for the slot they are named after.
 */
#include "Catalogue.h"
#include "Counts.h"
#include "Machine.h"
#include "Program.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <random>

#ifdef FPC_BINARY
#include "../pascal/FpcProgram.h"
#endif

namespace {

// A file that cannot be opened gives the same empty string as an empty file, so checksClean tests
// for that before it checks the text.
std::string bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Drops the checker's errors; checksClean calls pascal::check itself because it reports them.
std::shared_ptr<const pascal::Program> programOf(const std::string& text) {
    return pascal::check(text).program;
}

// What random(l) gives, in turn: each number mod l, as the Free Pascal shim does.
std::string runScripted(std::shared_ptr<const pascal::Program> program,
                        const std::vector<int>& script) {
    std::size_t next = 0;
    // With the script 7, 12 two calls of random(10) give 7 and 2; once the script is used up every
    // draw is 0. The lambda holds references, so next and script must outlive the machine.
    pascal::Machine machine(std::move(program), {}, [&script, &next](int range) {
        return next < script.size() ? script[next++] % range : 0;
    });
    while (!machine.finished())
        machine.step();
    // An error replaces the output, so that a comparison with expected output fails and shows the
    // reason.
    return machine.error() ? std::string("error: ") + machine.error()->english() : machine.output();
}

// The distribution's results may differ between standard libraries, so no test should expect
// particular numbers from a seed, only the same ones within a run.
std::vector<int> scriptOf(std::uint32_t seed, int count = 60) {
    std::mt19937 generator(seed);
    std::vector<int> script;
    for (int i = 0; i < count; ++i)
        script.push_back(std::uniform_int_distribution<int>(0, 999)(generator));
    return script;
}

// Skipping empty parts copes with numbers padded to a width; a word that is no number counts as 0.
QList<int> numbersOf(const QString& line) {
    QList<int> numbers;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
        numbers << word.toInt();
    return numbers;
}

using language::Language;
constexpr Language kLanguages[] = {Language::English, Language::Russian};

// The example has a file of its own in the language.
bool translated(const examples::Example& e, Language language) {
    // False for English itself, which is why the callers that want every file ask for English
    // separately.
    return e.pathIn(language) != e.pathIn(Language::English);
}

// The program with the texts of its strings left out.
QString withoutStrings(const QString& text) {
    // For example, writeln('found at ', i) becomes writeln('', i): the quotes stay, so a string
    // added or removed still shows.
    QString program = text;
    return program.replace(QRegularExpression(QStringLiteral("'[^'\n]*'")), QStringLiteral("''"));
}

// Finds the first array variable, or null. The pointer leads into the program's own list, so it is
// valid only as long as the program is.
const pascal::Variable* arrayOf(const pascal::Program& program) {
    const auto at = std::find_if(program.variables.begin(), program.variables.end(),
                                 [](const pascal::Variable& var) { return var.array; });
    return at == program.variables.end() ? nullptr : &*at;
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checksClean_data();
    void checksClean();
    void folderIsTheCatalogue();
    void translatedAreTheSamePrograms_data();
    void translatedAreTheSamePrograms();
    void chosenByTheInterfacesLanguage();
    void sameOutputAsFreePascal_data();
    void sameOutputAsFreePascal();
    void sortsSort_data();
    void sortsSort();
    void searchesFind_data();
    void searchesFind();

private:
    void everyExample();

    // Holds the shim, the changed sources and the binaries of sameOutputAsFreePascal, and is
    // deleted with the test object.
    QTemporaryDir m_work;
    // From an example's path to its compiled binary, kept between rows so that the three seeds of
    // a path share one compilation.
    QHash<QString, QString> m_compiled;
};

// Qt Test runs this before the other slots and skips them all if it fails.
void TestExamples::initTestCase() {
    QVERIFY(m_work.isValid());
    QVERIFY2(!examples::folder().isEmpty(), "no folder holds the examples");
}

// Not a slot, since Qt Test would run it as a test of its own. An example without a Russian file
// gets only its English row; otherwise the same file would be tested twice.
void TestExamples::everyExample() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    for (const examples::Example& e : examples::catalogue())
        for (const Language language : kLanguages)
            if (language == Language::English || translated(e, language))
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(e.name),
                                                                      language::codeOf(language))))
                    << QString::fromLatin1(e.name) << e.pathIn(language);
}

void TestExamples::checksClean_data() {
    everyExample();
}

// Checked clean, in the textbook's form: no comments, an array of 5 to 10 cells whose size is
// the constant n, a title and a description of two sentences.
void TestExamples::checksClean() {
    QFETCH(QString, name);
    QFETCH(QString, path);
    const examples::Example& e = *examples::find(name);
    const std::string text = bytesOf(path);
    QVERIFY(!text.empty());
    const pascal::Checking checking = pascal::check(text);
    QVERIFY2(checking.ok(),
             checking.errors.empty() ? "" : checking.errors.front().english().c_str());
    const QString listing = QString::fromStdString(text);
    // Looks at the whole text, strings included, so a brace or a double slash inside a string
    // fails as well.
    QVERIFY(!listing.contains(u'{') && !listing.contains(QStringLiteral("(*")) &&
            !listing.contains(QStringLiteral("//")));
    const pascal::Variable* array = arrayOf(*checking.program);
    QVERIFY(array);
    QVERIFY(array->cells() >= 5 && array->cells() <= 10);
    // 23 lies outside the 5 to 10 cells allowed above, so finding it afterwards proves that the
    // array's bounds follow the size set.
    const auto resized = pascal::withSize(text, 23);
    QVERIFY(resized);
    const auto larger = programOf(*resized);
    QVERIFY(larger);
    QCOMPARE(arrayOf(*larger)->cells(), 23);
    QVERIFY(!e.titleText().isEmpty());
    const QString description = e.descriptionText();
    // Counts a sentence end only before white space or the end of the text, so the point in 1.5
    // would not count.
    QCOMPARE(description.count(QRegularExpression(QStringLiteral("[.!?](\\s|$)"))), 2);
    // Ties the flag to the name: an example that sorts must end in one of these two ways, and no
    // other may.
    QCOMPARE(e.sorts,
             name.endsWith(QStringLiteral("_sort")) || name.endsWith(QStringLiteral("_sort_flag")));
}

void TestExamples::folderIsTheCatalogue() {
    // Lists the folder itself and not its subfolders, so the Russian files in ru play no part
    // here.
    QStringList files = QDir(examples::folder()).entryList({"*.pas"}, QDir::Files, QDir::Name);
    QStringList names;
    for (const examples::Example& e : examples::catalogue())
        names << QString::fromLatin1(e.name) + QStringLiteral(".pas");
    // The catalogue may have any order; the file list comes sorted by name, so the names are
    // sorted to match.
    names.sort();
    QCOMPARE(files, names);
    // Has to be changed along with the catalogue whenever an example is added or removed.
    QCOMPARE(names.size(), 12);
}

void TestExamples::translatedAreTheSamePrograms_data() {
    QTest::addColumn<QString>("name");
    for (const examples::Example& e : examples::catalogue())
        if (translated(e, Language::Russian))
            QTest::newRow(e.name) << QString::fromLatin1(e.name);
}

// Only the words a program writes are translated, and every one of them is.
void TestExamples::translatedAreTheSamePrograms() {
    QFETCH(QString, name);
    const examples::Example& e = *examples::find(name);
    const QString english = QString::fromStdString(bytesOf(e.pathIn(Language::English)));
    const QString russian = QString::fromStdString(bytesOf(e.pathIn(Language::Russian)));
    // With the strings emptied the texts must be identical, down to spaces and line breaks.
    QCOMPARE(withoutStrings(russian), withoutStrings(english));
    // Collects the string literals with at least one Latin letter, so strings of only spaces or
    // punctuation are left out. The English text must have some, or there was nothing to
    // translate; the Russian one must have none.
    const auto latinWords = [](const QString& text) {
        QStringList words;
        QRegularExpressionMatchIterator strings =
            QRegularExpression(QStringLiteral("'[^'\n]*'")).globalMatch(text);
        while (strings.hasNext())
            if (const QString literal = strings.next().captured();
                literal.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                words << literal;
        return words;
    };
    QVERIFY(!latinWords(english).isEmpty());
    QCOMPARE(latinWords(russian), QStringList());
}

// With a Russian interface the examples that write words write them in Russian; the folder's
// own files are the English ones, and those without words are the same in both.
void TestExamples::chosenByTheInterfacesLanguage() {
    const examples::Example& search = *examples::find(QStringLiteral("linear_search"));
    const examples::Example& sort = *examples::find(QStringLiteral("bubble_sort"));
    QCOMPARE(search.path(), examples::folder() + QStringLiteral("/linear_search.pas"));
    // The language is shared by the whole process. Both paths are fetched and English is restored
    // before anything is compared, because a failing QCOMPARE returns at once and would leave
    // Russian on for the tests that follow.
    language::load(Language::Russian);
    const QString russian = search.path();
    const QString sorting = sort.path();
    language::load(Language::English);
    QCOMPARE(russian, examples::folder() + QStringLiteral("/ru/linear_search.pas"));
    QCOMPARE(sorting, examples::folder() + QStringLiteral("/bubble_sort.pas"));
    const std::string output = runScripted(programOf(bytesOf(russian)), scriptOf(5));
    QVERIFY2(QString::fromStdString(output).contains(QStringLiteral("ищем ")), output.c_str());
}

void TestExamples::sameOutputAsFreePascal_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::uint32_t>("seed");
    for (const examples::Example& e : examples::catalogue())
        for (const Language language : kLanguages)
            if (language == Language::English || translated(e, language))
                for (const std::uint32_t seed : {1u, 2u, 3u})
                    QTest::newRow(QStringLiteral("%1 %2 %3")
                                      .arg(QLatin1String(e.name), language::codeOf(language))
                                      .arg(seed)
                                      .toUtf8())
                        << QString::fromLatin1(e.name) << e.pathIn(language) << seed;
}

// Free Pascal compiles the example with a unit of our own before it, whose randomize and random
// shadow the System unit's and give the numbers on standard input in turn; our machine gets the
// same numbers through its scripted draw.
void TestExamples::sameOutputAsFreePascal() {
#ifndef FPC_BINARY
    QSKIP("fpc was not found when the build was configured");
#else
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(std::uint32_t, seed);
    // Only the first seed of a path compiles; the path is entered at the end of this block, so a
    // failed compilation is not taken for a finished one.
    if (!m_compiled.contains(path)) {
        // QFile::copy does not overwrite and returns false when the shim is there already, as it
        // is from the second path on; that case is accepted by the second half.
        QVERIFY(QFile::copy(QStringLiteral(SHIM), m_work.filePath(QStringLiteral("draws.pas"))) ||
                QFile::exists(m_work.filePath(QStringLiteral("draws.pas"))));
        QString text = QString::fromStdString(bytesOf(path));
        // The header must be the very first line. "program p;" is put back by \1 and followed by
        // "uses draws;", and the check below catches a header the pattern did not match.
        text.replace(QRegularExpression(QStringLiteral("^(program [^;]*;\\n)")),
                     QStringLiteral("\\1uses draws;\n"));
        QVERIFY(text.contains(QStringLiteral("uses draws;")));
        // Both languages use the same file name, so without the suffix their sources and binaries
        // would overwrite each other.
        const QString binaryName =
            path.contains(QStringLiteral("/ru/")) ? name + QStringLiteral("_ru") : name;
        QFile source(m_work.filePath(binaryName + QStringLiteral(".pas")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(text.toUtf8());
        source.close();
        // -Cr and -Co turn on range and overflow checks, so such a mistake ends the binary with a
        // non-zero exit code, which is tested below.
        const FpcCompiled fpc =
            fpcCompile({"-Mobjfpc", "-Cr", "-Co", "-v0"}, source.fileName(),
                       m_work.filePath(binaryName), {m_work.filePath(QStringLiteral("draws.pas"))});
        QVERIFY2(fpc.status == 0, fpc.out.constData());
        m_compiled.insert(path, m_work.filePath(binaryName));
    }
    const std::vector<int> script = scriptOf(seed);
    QByteArray input;
    for (const int v : script)
        input += QByteArray::number(v) + ' ';
    QProcess binary;
    binary.start(m_compiled.value(path), {});
    QVERIFY(binary.waitForStarted());
    binary.write(input);
    // Ends the input, so a program that reads more numbers than it was given meets the end of file
    // instead of waiting.
    binary.closeWriteChannel();
    QVERIFY(binary.waitForFinished(60000));
    QCOMPARE(binary.exitCode(), 0);
    const QByteArray theirs = binary.readAllStandardOutput();
    const std::string ours = runScripted(programOf(bytesOf(path)), script);
    // Keeps two empty outputs from passing as equal.
    QVERIFY(!theirs.isEmpty());
    QCOMPARE(QByteArray::fromStdString(ours), theirs);
#endif
}

void TestExamples::sortsSort_data() {
    QTest::addColumn<QString>("name");
    for (const examples::Example& e : examples::catalogue())
        if (e.sorts)
            QTest::newRow(e.name) << QString::fromLatin1(e.name);
}

// 200 arrays at sizes 1 to 30, repeats and negatives among them: the array ends sorted, the
// same values, and the output's last line shows it.
void TestExamples::sortsSort() {
    QFETCH(QString, name);
    const std::string text = bytesOf(examples::find(name)->path());
    // A fixed seed, so that each run of the test sorts the same arrays.
    std::mt19937 generator(26);
    // Indexed by size, with 0 unused. The reference taken below fills the slot in place, so each
    // size is checked into a program only once.
    std::vector<std::shared_ptr<const pascal::Program>> sized(31);
    for (int k = 0; k < 200; ++k) {
        const int size = std::uniform_int_distribution<int>(1, 30)(generator);
        auto& program = sized[static_cast<std::size_t>(size)];
        if (!program)
            program = programOf(*pascal::withSize(text, size));
        QVERIFY(program);
        // Many repeats, or few; at most three characters, so that width 4 keeps them apart.
        const int spread = k % 2 == 0 ? 5 : 999;
        std::vector<std::int32_t> values;
        // Integer division sets the lower bound: a spread of 5 gives 0 to 5, as -5 / 10 is 0, and
        // 999 gives -99 to 999. Seven or more cells of the small spread must therefore hold
        // repeats.
        for (int i = 0; i < size; ++i)
            values.push_back(std::uniform_int_distribution<int>(-spread / 10, spread)(generator));
        const pascal::Measurement m = pascal::measure(program, values);
        QCOMPARE(m.problem, pascal::Measurement::Problem::None);
        QVERIFY(!m.error);
        std::vector<std::int32_t> expected = values;
        std::sort(expected.begin(), expected.end());
        // Comparing with a sorted copy shows both the order and that no value was lost or doubled.
        QCOMPARE(m.cells, expected);
        const QStringList lines = QString::fromStdString(m.output).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(numbersOf(lines.constLast()), QList<int>(expected.begin(), expected.end()));
    }
}

void TestExamples::searchesFind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("first");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");
    // The order is fixed, as searchesFind uses the words by index: the line naming the value, then
    // the result when found, then when not.
    const QStringList english{"looking for", "found at", "not found"};
    const QStringList russian{"ищем", "найдено в ячейке", "не найдено"};
    QTest::newRow("linear_search") << "linear_search" << true << "en" << english;
    QTest::newRow("binary_search") << "binary_search" << false << "en" << english;
    QTest::newRow("linear_search, ru") << "linear_search" << true << "ru" << russian;
    QTest::newRow("binary_search, ru") << "binary_search" << false << "ru" << russian;
}

// 200 deals: the value sought is named with the index of a cell that holds it (the first such
// cell for the linear search), or said not to be there only when no cell holds it.
void TestExamples::searchesFind() {
    QFETCH(QString, name);
    QFETCH(bool, first);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    const auto program =
        programOf(bytesOf(examples::find(name)->pathIn(*language::named(language))));
    QVERIFY(program);
    int found = 0;
    int missing = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const QStringList lines = QString::fromStdString(runScripted(program, scriptOf(seed)))
                                      .split(u'\n', Qt::SkipEmptyParts);
        // The cells, the value sought and the result, one line each; the indexes below rely on it.
        QCOMPARE(lines.size(), 3);
        const QList<int> cells = numbersOf(lines[0]);
        const QRegularExpressionMatch sought =
            QRegularExpression(QStringLiteral("^%1 (\\d+)$").arg(words[0])).match(lines[1]);
        QVERIFY(sought.hasMatch());
        const int x = sought.captured(1).toInt();
        // For "7 found at 3" the first capture is the value, 7, and the second the index, 3.
        const QRegularExpressionMatch at =
            QRegularExpression(QStringLiteral("^(\\d+) %1 (\\d+)$").arg(words[1])).match(lines[2]);
        if (at.hasMatch()) {
            ++found;
            QCOMPARE(at.captured(1).toInt(), x);
            const int index = at.captured(2).toInt();
            // Pascal's cells count from 1 here and the list's from 0. The range is verified first
            // because the next line indexes the list with it.
            QVERIFY(index >= 1 && index <= cells.size());
            QCOMPARE(cells[index - 1], x);
            // indexOf gives the first match: in 4 7 7 it finds 7 at 1, so the linear search must
            // say 2, while the binary search may also say 3.
            if (first)
                QCOMPARE(cells.indexOf(x) + 1, index);
        } else {
            ++missing;
            QCOMPARE(lines[2], QStringLiteral("%1 %2").arg(x).arg(words[2]));
            QVERIFY(!cells.contains(x));
        }
    }
    // Both outcomes must come up more than 20 times in the 200 deals, or one of the branches above
    // would have been hardly tested.
    QVERIFY(found > 20);
    QVERIFY(missing > 20);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
