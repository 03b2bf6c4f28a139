/*
 * Checks how parseCommandLine turns a list of arguments into an action, an exit status, texts and
 * options. Most tests come in pairs: a data slot fills a table of argument lists with the expected
 * results, and the slot it is named after runs once for each row. The program's name is put in
 * front of the arguments as in argv, so the rows hold just what follows it. Accepted lists must
 * give Run; mistakes must give Exit with status 2 and one exact line; help, version and the list
 * of examples give Exit with status 0 and their text.
 */
#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

public:
    // The version is static in QCoreApplication, so it can be set with no application object.
    // helpAndVersion() compares the printed version with this very text.
    TestCommandLine() { QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0")); }

private Q_SLOTS:
    // Qt Test finds these slots through the meta-object and pairs them by name: goodOptions_data
    // fills the table for goodOptions. Renaming one of a pair without the other leaves the test
    // with no rows to fetch.
    void goodOptions_data();
    void goodOptions();
    void worksheetOptions_data();
    void worksheetOptions();
    void programOptions_data();
    void programOptions();
    void programToOpen_data();
    void programToOpen();
    void mistakes_data();
    void mistakes();
    void helpAndVersion();
    void compareOptions_data();
    void compareOptions();
    void examples();
};

// Options for the window, and the trace that needs no file. Qt Test checks the type of each value
// against its column when the row is built, hence -1LL for the qlonglong column. Rows without
// --interval expect the default of 1000.
void TestCommandLine::goodOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("array");
    QTest::addColumn<qlonglong>("seed"); // -1: none
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("trace");
    QTest::newRow("nothing") << QStringList{} << "" << -1LL << 1000 << "" << false;
    QTest::newRow("array") << QStringList{"--array", "5,4,3,2,2"} << "5,4,3,2,2" << -1LL << 1000
                           << "" << false;
    QTest::newRow("array with =") << QStringList{"--array=2,3,4,5,5"} << "2,3,4,5,5" << -1LL << 1000
                                  << "" << false;
    // 0 is a seed like any other and must not be taken for a missing one, which the table writes
    // as -1.
    QTest::newRow("seed 0") << QStringList{"--seed", "0"} << "" << 0LL << 1000 << "" << false;
    // 4294967295 is 2^32 - 1, the last value accepted. It does not fit a signed 32-bit int, so the
    // column is qlonglong; mistakes_data() has the next number, which is refused.
    QTest::newRow("largest seed") << QStringList{"--seed", "4294967295"} << "" << 4294967295LL
                                  << 1000 << "" << false;
    // 100 and 10000 are both accepted; mistakes_data() tries 99 and 10001, one step outside each
    // end.
    QTest::newRow("shortest interval")
        << QStringList{"--interval", "100"} << "" << -1LL << 100 << "" << false;
    QTest::newRow("longest interval")
        << QStringList{"--interval", "10000"} << "" << -1LL << 10000 << "" << false;
    QTest::newRow("scale 1.5") << QStringList{"--scale", "1.5"} << "" << -1LL << 1000 << "1.5"
                               << false;
    QTest::newRow("scale fit") << QStringList{"--scale", "fit"} << "" << -1LL << 1000 << "fit"
                               << false;
    QTest::newRow("scale 0.75") << QStringList{"--scale", "0.75"} << "" << -1LL << 1000 << "0.75"
                                << false;
    // One dash before a long name must give the long option, not a bundle of one-letter options.
    QTest::newRow("single dash") << QStringList{"-interval", "500"} << "" << -1LL << 500 << ""
                                 << false;
    QTest::newRow("all of them") << QStringList{"--seed",     "7",    "--array", "4,4,4,4,4",
                                                "--interval", "2000", "--scale", "2"}
                                 << "4,4,4,4,4" << 7LL << 2000 << "2" << false;
    QTest::newRow("trace") << QStringList{"--trace"} << "" << -1LL << 1000 << "" << true;
    // Without a file, --trace may go with --array or with --seed. The two together are a mistake,
    // as mistakes_data() shows.
    QTest::newRow("trace of an array") << QStringList{"--trace", "--array", "5,4,3,2,2"}
                                       << "5,4,3,2,2" << -1LL << 1000 << "" << true;
    QTest::newRow("trace of a seed")
        << QStringList{"--seed=12", "--trace"} << "" << 12LL << 1000 << "" << true;
}

void TestCommandLine::goodOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, array);
    QFETCH(qlonglong, seed);
    QFETCH(int, interval);
    QFETCH(QString, scale);
    QFETCH(bool, trace);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // Writes the array back as text, so that one string column covers both cases: 5, 4, 3, 2, 2
    // gives "5,4,3,2,2", and no array leaves the string empty.
    QString dealt;
    if (result.options.array)
        for (int v : *result.options.array)
            dealt += (dealt.isEmpty() ? "" : ",") + QString::number(v);
    QCOMPARE(dealt, array);
    // -1 can stand for no seed because accepted seeds start at 0.
    QCOMPARE(result.options.seed ? qlonglong(*result.options.seed) : -1LL, seed);
    QCOMPARE(result.options.interval, interval);
    QString shownScale;
    // The factor is compared as text too: QString::number writes 0.75 as "0.75" and 2 as "2", so
    // the rows must spell a factor in that short form.
    if (result.options.scale)
        shownScale =
            result.options.scale->fit ? "fit" : QString::number(result.options.scale->factor);
    QCOMPARE(shownScale, scale);
    QCOMPARE(result.options.trace, trace);
}

void TestCommandLine::worksheetOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("worksheet");
    QTest::addColumn<bool>("answers");
    QTest::newRow("no worksheet") << QStringList{} << "" << false;
    QTest::newRow("worksheet") << QStringList{"--worksheet", "lesson.pdf"} << "lesson.pdf" << false;
    // The options come in the other order here, and the file name holds a space. The arguments are
    // already split, so the space needs no quotes and must stay in the name.
    QTest::newRow("with answers") << QStringList{"--answers", "--worksheet=/tmp/a b.pdf"}
                                  << "/tmp/a b.pdf" << true;
    QTest::newRow("of an array") << QStringList{"--worksheet", "w.pdf", "--array", "5,4,3,2,2"}
                                 << "w.pdf" << false;
}

void TestCommandLine::worksheetOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, worksheet);
    QFETCH(bool, answers);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.options.worksheet, worksheet);
    QCOMPARE(result.options.answers, answers);
    // Writing a worksheet must not switch the trace on as well; the two are refused when given
    // together.
    QVERIFY(!result.options.trace);
}

// Programs given by file to be checked, run or traced. One letter stands for three flags, so that
// a row cannot expect two of them at once.
void TestCommandLine::programOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    // c: check, r: run, t: trace.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("input");
    QTest::addColumn<qlonglong>("steps"); // -1: none
    QTest::addColumn<qlonglong>("seed");  // -1: none
    QTest::newRow("check") << QStringList{"--check", "a.pas"} << "c"
                           << "a.pas"
                           << "" << -1LL << -1LL;
    // A lone dash means standard input and has to arrive as the program's name, not be refused as
    // an option without a name.
    QTest::newRow("check standard input") << QStringList{"--check", "-"} << "c"
                                          << "-"
                                          << "" << -1LL << -1LL;
    // The input holds a real line break, and it must reach the options unchanged, unlike the texts
    // quoted in error messages, where a break is escaped.
    QTest::newRow("run with everything")
        << QStringList{"--run", "b.pas", "--input", "1 2\n3", "--seed", "9", "--steps", "500"}
        << "r"
        << "b.pas"
        << "1 2\n3" << 500LL << 9LL;
    // The file is an argument of its own and not the value of --run, so it may stand before the
    // option.
    QTest::newRow("file first") << QStringList{"b.pas", "--run"} << "r"
                                << "b.pas"
                                << "" << -1LL << -1LL;
    QTest::newRow("trace of a file") << QStringList{"--trace", "c.pas", "--input", "4"} << "t"
                                     << "c.pas"
                                     << "4" << -1LL << -1LL;
}

void TestCommandLine::programOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mode);
    QFETCH(QString, program);
    QFETCH(QString, input);
    QFETCH(qlonglong, steps);
    QFETCH(qlonglong, seed);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QVERIFY(result.error.isEmpty());
    const StartOptions& o = result.options;
    // Each flag is compared with its letter, so the two modes that were not asked for must be off:
    // for "r", run is true while check and trace are false.
    QCOMPARE(o.check, mode == "c");
    QCOMPARE(o.run, mode == "r");
    QCOMPARE(o.trace, mode == "t");
    QCOMPARE(o.program, program);
    QCOMPARE(o.input, input);
    QCOMPARE(o.steps ? qlonglong(*o.steps) : -1LL, steps);
    QCOMPARE(o.seed ? qlonglong(*o.seed) : -1LL, seed);
}

// A .pas file given without a mode is the one to open in the window. With --check or --trace the
// same name is that mode's program, and open must stay empty.
void TestCommandLine::programToOpen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("open");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("a program") << QStringList{"lesson.pas"} << "lesson.pas";
    // The ending is matched in upper case too, and the name keeps its case, its folder and its
    // space.
    QTest::newRow("upper case, with a folder")
        << QStringList{"/home/t/LESSON 2.PAS"} << "/home/t/LESSON 2.PAS";
    // The file stands between two options with values: 500 belongs to --interval and ru to --lang,
    // so a.pas is the one name left over.
    QTest::newRow("with window options")
        << QStringList{"--interval", "500", "a.pas", "--lang", "ru"} << "a.pas";
    QTest::newRow("checked is not opened") << QStringList{"--check", "a.pas"} << "";
    QTest::newRow("traced is not opened") << QStringList{"--trace", "a.pas"} << "";
}

void TestCommandLine::programToOpen() {
    QFETCH(QStringList, arguments);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    // QTEST fetches the expected value from the named column itself, which is why no QFETCH for it
    // stands above.
    QTEST(result.options.open, "open");
}

// Refused command lines with the exact message for each. The messages leave out the leading
// "selsort: ", which mistakes() adds. Where a list breaks two rules, the expected text also fixes
// which rule is reported.
void TestCommandLine::mistakes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString accepts =
        "it takes five whole numbers from 2 to 5 separated by commas, such as 5,4,3,2,2";
    // This list is also too short, with three values instead of five, but the message must name
    // the value that is not a number.
    QTest::newRow("array with a letter")
        << QStringList{"--array", "5,4,x"}
        << "--array \"5,4,x\" has a value that is not a whole number: " + accepts;
    QTest::newRow("six values") << QStringList{"--array", "5,4,3,2,2,2"}
                                << "--array \"5,4,3,2,2,2\" does not have five values: " + accepts;
    QTest::newRow("a 1") << QStringList{"--array", "1,4,3,2,2"}
                         << "--array \"1,4,3,2,2\" has a value outside 2 to 5: " + accepts;
    QTest::newRow("a 6") << QStringList{"--array", "6,4,3,2,2"}
                         << "--array \"6,4,3,2,2\" has a value outside 2 to 5: " + accepts;
    // One value of 100000 digits: the message quotes the first 40 characters and an ellipsis, so
    // its length does not grow with the argument. The wrong count is reported, not the value's
    // range.
    QTest::newRow("a long array") << QStringList{"--array", QString(100000, u'5')}
                                  << "--array \"" + QString(40, u'5') +
                                         "…\" does not have five values: " + accepts;
    // The line break and the tab are written as \n and \t in the message, which keeps it on one
    // line.
    QTest::newRow("a line break in the array")
        << QStringList{"--array", "5,4\n3,2,2\t"}
        << "--array \"5,4\\n3,2,2\\t\" has a value that is not a whole number: " + accepts;
    QTest::newRow("empty array") << QStringList{"--array", ""} << "--array is empty: " + accepts;
    QTest::newRow("array without value")
        << QStringList{"--array"}
        << "Missing value after '--array'. See selsort --help for the options.";
    // Starts with the quote that closes the value, so a row supplies the opening part: --seed "-1
    // followed by this text. The interval and scale texts below are joined the same way.
    const QString seed = "\" is not valid: it takes a whole number from 0 to 4294967295";
    // What follows --seed is its value even with a leading minus, so the message is about the seed
    // and not about an unknown option.
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << "--seed \"-1" + seed;
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits; it has to be refused
    // instead.
    QTest::newRow("seed past 32 bits")
        << QStringList{"--seed", "4294967296"} << "--seed \"4294967296" + seed;
    QTest::newRow("seed a word") << QStringList{"--seed", "abc"} << "--seed \"abc" + seed;
    const QString interval = "\" is not valid: it takes a number of milliseconds from 100 to 10000";
    QTest::newRow("interval too short")
        << QStringList{"--interval", "99"} << "--interval \"99" + interval;
    QTest::newRow("interval too long")
        << QStringList{"--interval", "10001"} << "--interval \"10001" + interval;
    // The whole text must be a number: the leading 500 is not enough to accept it.
    QTest::newRow("interval with unit")
        << QStringList{"--interval", "500ms"} << "--interval \"500ms" + interval;
    const QString scale = "\" is not valid: it takes a factor from 0.6 to 4, such as 1.5, or fit";
    QTest::newRow("scale below 0.6") << QStringList{"--scale", "0.5"} << "--scale \"0.5" + scale;
    QTest::newRow("scale above 4") << QStringList{"--scale", "4.5"} << "--scale \"4.5" + scale;
    QTest::newRow("scale a word") << QStringList{"--scale", "big"} << "--scale \"big" + scale;
    QTest::newRow("unknown option")
        << QStringList{"--speed", "2"}
        << "Unknown option 'speed'. See selsort --help for the options.";
    // Of a long name the first 64 characters are quoted, then an ellipsis comes before the pointer
    // to the help.
    QTest::newRow("a long unknown option")
        << QStringList{"--" + QString(100000, u'x')}
        << "Unknown option '" + QString(64, u'x') + "…" + " See selsort --help for the options.";
    QTest::newRow("a line break in a file name")
        << QStringList{"lesson\n2.txt"}
        << "only options are taken, but \"lesson\\n2.txt\" was given. See selsort --help for "
           "the options.";
    // A Qt GUI application takes -platform out of argv itself. Here the list goes straight to the
    // parser, to which the option is unknown.
    QTest::newRow("Qt's own option")
        << QStringList{"-platform", "offscreen"}
        << "Unknown option 'platform'. See selsort --help for the options.";
    QTest::newRow("trace with array and seed")
        << QStringList{"--trace", "--array", "5,4,3,2,2", "--seed", "3"}
        << "--trace runs one array: give --array or --seed, not both";
    QTest::newRow("trace with interval")
        << QStringList{"--trace", "--interval", "500"}
        << "--interval is for the window and does nothing with --trace";
    // The same conflict as above with the options the other way round: which comes first must not
    // matter.
    QTest::newRow("trace with scale") << QStringList{"--scale", "2", "--trace"}
                                      << "--scale is for the window and does nothing with --trace";
    QTest::newRow("answers without worksheet")
        << QStringList{"--answers"} << "--answers goes with --worksheet FILE";
    QTest::newRow("trace and worksheet")
        << QStringList{"--trace", "--worksheet", "w.pdf"}
        << "--trace and --worksheet each run on their own: give one of them";
    QTest::newRow("worksheet with scale")
        << QStringList{"--worksheet", "w.pdf", "--scale", "2"}
        << "--scale is for the window and does nothing with --worksheet";
    QTest::newRow("worksheet with array and seed")
        << QStringList{"--worksheet", "w.pdf", "--seed", "1", "--array", "2,2,2,2,2"}
        << "--worksheet runs one array: give --array or --seed, not both";
    // An empty value counts as no file name, so the mistake is reported before anything is
    // written.
    QTest::newRow("worksheet without file")
        << QStringList{"--worksheet", ""} << "--worksheet needs the name of the PDF file to write";
    QTest::newRow("run without file")
        << QStringList{"--run"} << "--run takes one Pascal program's FILE (- for standard input)";
    QTest::newRow("check with two files")
        << QStringList{"--check", "a.pas", "b.pas"}
        << "--check takes one Pascal program's FILE (- for standard input)";
    QTest::newRow("check and run")
        << QStringList{"--check", "--run", "a.pas"}
        << "--check, --run and --trace each work on their own: give one of them";
    QTest::newRow("run with array") << QStringList{"--run", "a.pas", "--array", "2,2,2,2,2"}
                                    << "--array does nothing with --run FILE";
    // The file changes the wording: with --trace alone the message says that --interval is for the
    // window, while here it names --trace FILE.
    QTest::newRow("trace of a file with interval")
        << QStringList{"--trace", "a.pas", "--interval", "500"}
        << "--interval does nothing with --trace FILE";
    QTest::newRow("check with input") << QStringList{"--check", "a.pas", "--input", "1"}
                                      << "--input does nothing with --check FILE";
    QTest::newRow("input without a program")
        << QStringList{"--input", "1"} << "--input goes with --run or --trace and a FILE";
    // --trace is given, but without a file there is no Pascal program whose steps could be
    // limited, so --steps is still refused.
    QTest::newRow("steps without a program") << QStringList{"--trace", "--steps", "10"}
                                             << "--steps goes with --run or --trace and a FILE";
    QTest::newRow("no steps") << QStringList{"--run", "a.pas", "--steps", "0"}
                              << "--steps \"0\" is not valid: it takes a whole number from 1 to "
                                 "10000000";
    // The message lists the examples' names in a fixed order. A new or renamed example changes
    // this text, and a new one also changes the count of 12 in examples().
    QTest::newRow("unknown example")
        << QStringList{"--example", "quick_sort"}
        << "--example \"quick_sort\" is not an example: it takes one of sum_count, max_index, "
           "min_index, linear_search, binary_search, reverse, cyclic_shift, bubble_sort, "
           "bubble_sort_flag, selection_sort, insertion_sort, simplified_selection_sort";
    QTest::newRow("example with trace")
        << QStringList{"--example", "reverse", "--trace"} << "--trace does nothing with --example";
    QTest::newRow("compare nothing")
        << QStringList{"--compare"}
        << "--compare takes the Pascal programs' FILEs or the examples' names";
    QTest::newRow("compare with interval")
        << QStringList{"--compare", "bubble_sort", "--interval", "500"}
        << "--interval does nothing with --compare";
    // The array itself is valid here, although its 1 would be refused without --compare, where
    // values go from 2 to 5. The mistake is giving one array and random sizes together.
    QTest::newRow("compare one array and sizes")
        << QStringList{"--compare", "bubble_sort", "--array", "1,2,3,4,5", "--sizes", "5..9"}
        << "--compare runs on one array or on random ones: give --array or --sizes and --arrays, "
           "not both";
    // Four values are one short of the least, 5. With --compare a wrong count and a wrong value
    // share one message, so the next row expects the same text for a word.
    QTest::newRow("compare four values")
        << QStringList{"--compare", "bubble_sort", "--array", "1,2,3,4"}
        << "--array \"1,2,3,4\" is not valid with --compare: it takes 5 to 50 whole numbers "
           "from -1000 to 1000 separated by commas";
    QTest::newRow("compare a word")
        << QStringList{"--compare", "bubble_sort", "--array", "1,2,x,4,5"}
        << "--array \"1,2,x,4,5\" is not valid with --compare: it takes 5 to 50 whole numbers "
           "from -1000 to 1000 separated by commas";
    QTest::newRow("sizes past 50")
        << QStringList{"--compare", "bubble_sort", "--sizes", "5..51"}
        << "--sizes \"5..51\" is not valid: it takes two sizes from 5 to 50 such as 5..50";
    QTest::newRow("sizes backwards")
        << QStringList{"--compare", "bubble_sort", "--sizes", "20..10"}
        << "--sizes \"20..10\" is not valid: it takes two sizes from 5 to 50 such as 5..50";
    // A single number is not a range; one size is written with both ends, as 50..50 in
    // compareOptions_data().
    QTest::newRow("one size alone")
        << QStringList{"--compare", "bubble_sort", "--sizes", "10"}
        << "--sizes \"10\" is not valid: it takes two sizes from 5 to 50 such as 5..50";
    QTest::newRow("no arrays") << QStringList{"--compare", "bubble_sort", "--arrays", "0"}
                               << "--arrays \"0\" is not valid: it takes a whole number from 1 "
                                  "to 1000";
    QTest::newRow("sizes without compare")
        << QStringList{"--sizes", "5..10"} << "--sizes goes with --compare";
    // Either file alone would be opened. Two are refused, and the message quotes both, joined by a
    // space.
    QTest::newRow("two programs to open")
        << QStringList{"a.pas", "b.pas"}
        << "only options are taken, but \"a.pas b.pas\" was given. See selsort --help for the "
           "options.";
    QTest::newRow("a file") << QStringList{"lesson.txt"}
                            << "only options are taken, but \"lesson.txt\" was given. See selsort "
                               "--help for the options.";
}

void TestCommandLine::mistakes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Exit);
    QCOMPARE(result.exitStatus, 2);
    // The message belongs in error alone; output is the text of help, version and the examples'
    // list.
    QVERIFY(result.output.isEmpty());
    QCOMPARE(result.error, "selsort: " + message);
    // Holds for the rows with line breaks in their arguments too, and means that the text has no
    // line end of its own.
    QVERIFY(!result.error.contains(u'\n'));
}

void TestCommandLine::helpAndVersion() {
    for (const char* option : {"--help", "-h"}) {
        // "junk" is not a valid array, yet help must win over the mistake and exit with 0.
        const CommandLine help = parseCommandLine({"selsort", option, "--array", "junk"});
        QCOMPARE(help.action, CommandLine::Action::Exit);
        QCOMPARE(help.exitStatus, 0);
        QVERIFY(help.output.startsWith("Usage: selsort [options]\n"));
        for (const char* name : {"--array <A>", "--seed <N>", "--interval <MS>", "--scale <F|fit>",
                                 "--trace", "--worksheet <FILE>", "--answers", "--check", "--run",
                                 "--input <TEXT>", "--steps <N>", "--help", "--version"})
            QVERIFY2(help.output.contains(QLatin1String(name)), name);
        // The standard help option of Qt's command line parser brings --help-all with it; the help
        // text must not show it.
        QVERIFY(!help.output.contains("--help-all"));
    }
    for (const char* option : {"--version", "-v"}) {
        const CommandLine version = parseCommandLine({"selsort", option});
        QCOMPARE(version.action, CommandLine::Action::Exit);
        QCOMPARE(version.exitStatus, 0);
        QCOMPARE(version.output, QString("selsort 1.0.0.0\n"));
    }
}

// Comparisons of several programs. Without options the sizes go from 5 to 50 with 20 arrays and no
// seed, and a row that sets one of these still expects the defaults for the others.
void TestCommandLine::compareOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QList<int>>("array");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("arrays");
    QTest::addColumn<qlonglong>("seed");
    QTest::newRow("defaults") << QStringList{"--compare", "bubble_sort", "a.pas"}
                              << QStringList{"bubble_sort", "a.pas"} << QList<int>{} << 5 << 50
                              << 20 << -1LL;
    // Starts with a minus, has a space after a comma, reaches the upper limit of 1000 and repeats
    // 3; each of these must be accepted. The defaults for random arrays stay as they are.
    QTest::newRow("one array") << QStringList{"--compare", "x.pas", "--array", "-5, 0,1000,3,3"}
                               << QStringList{"x.pas"} << QList<int>{-5, 0, 1000, 3, 3} << 5 << 50
                               << 20 << -1LL;
    // The names stand on both sides of --compare and its options, and must be gathered in the
    // order given.
    QTest::newRow("sizes and seed")
        << QStringList{"bubble_sort", "--compare", "--sizes", "10..12",        "--arrays",
                       "7",           "--seed",    "4",       "insertion_sort"}
        << QStringList{"bubble_sort", "insertion_sort"} << QList<int>{} << 10 << 12 << 7 << 4LL;
    // Equal ends are a valid range of one size. The name "a" is neither an example nor a .pas
    // file, and parsing still accepts it.
    QTest::newRow("one size") << QStringList{"--compare", "a", "--sizes", "50..50"}
                              << QStringList{"a"} << QList<int>{} << 50 << 50 << 20 << -1LL;
}

void TestCommandLine::compareOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, programs);
    QFETCH(QList<int>, array);
    QFETCH(int, smallest);
    QFETCH(int, largest);
    QFETCH(int, arrays);
    QFETCH(qlonglong, seed);
    const CommandLine result = parseCommandLine(QStringList{"selsort"} + arguments);
    QCOMPARE(result.action, CommandLine::Action::Run);
    QVERIFY(result.error.isEmpty());
    const StartOptions& o = result.options;
    QCOMPARE(o.compare, programs);
    // Copied into a QList, the type of the column, so that QCOMPARE gets the same type on both
    // sides.
    QCOMPARE(QList<int>(o.compareArray.begin(), o.compareArray.end()), array);
    QCOMPARE(o.smallest, smallest);
    QCOMPARE(o.largest, largest);
    QCOMPARE(o.arrays, arrays);
    QCOMPARE(o.seed ? qlonglong(*o.seed) : -1LL, seed);
    // The names go to compare alone: a comparison must not look like a program to check, run or
    // trace.
    QVERIFY(o.program.isEmpty());
    QVERIFY(!o.trace);
}

// Each example a line: its name, its title and its file; --example gives the window its file.
void TestCommandLine::examples() {
    const CommandLine list = parseCommandLine({"selsort", "--list-examples"});
    QCOMPARE(list.action, CommandLine::Action::Exit);
    QCOMPARE(list.exitStatus, 0);
    QStringList lines = list.output.split(u'\n');
    // The output ends with a line end, so split leaves an empty last piece. Taking it off here
    // checks that ending and leaves just the examples to count.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 12);
    QStringList names;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        // QCOMPARE leaves the test on a mismatch, so the fields indexed below exist.
        QCOMPARE(fields.size(), 3);
        names << fields[0];
        QVERIFY(!fields[1].isEmpty());
        QCOMPARE(QFileInfo(fields[2]).fileName(), fields[0] + QStringLiteral(".pas"));
        // The files have to be present where the test runs: a right name alone does not pass.
        QVERIFY2(QFileInfo(fields[2]).isReadable(), qPrintable(fields[2]));
    }
    QVERIFY(names.contains(QStringLiteral("binary_search")));
    // Fixes the order as well as the title: bubble_sort is the eighth line, as it is the eighth
    // name in the unknown example's message.
    QVERIFY(lines[7].startsWith(QStringLiteral("bubble_sort\tBubble sort\t")));

    const CommandLine open =
        parseCommandLine({"selsort", "--example", "insertion_sort", "--lang", "ru"});
    QCOMPARE(open.action, CommandLine::Action::Run);
    QCOMPARE(QFileInfo(open.options.open).fileName(), QStringLiteral("insertion_sort.pas"));
    QVERIFY(QFileInfo(open.options.open).isReadable());
    // With no example and no file there is nothing to open, so the window's start must not pick an
    // example by itself.
    QVERIFY(parseCommandLine({"selsort"}).options.open.isEmpty());
    const CommandLine help = parseCommandLine({"selsort", "--help"});
    for (const char* name :
         {"--list-examples", "--example <NAME>", "--compare", "--sizes <FROM..TO>", "--arrays <K>"})
        QVERIFY2(help.output.contains(QLatin1String(name)), name);
}

// Makes a main() without an application object. The test class is declared in a .cpp file, so
// moc's output has to be included after it for the slots to be found and linked.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
