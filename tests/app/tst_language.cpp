/*
 * Checks how the program picks a language, loads its texts and words its messages in it.
 * Table-driven slots cover the choice from arguments and locale, translated strings with their
 * plural forms, and command-line errors; the others load one language after another. The loaded
 * language is shared by the whole process and outlives a slot, so a slot whose result depends on
 * it calls language::load() first. Qt Test runs the slots in declaration order, which puts the one
 * that creates a QCoreApplication after the others.
 */
#include "CommandLine.h"
#include "Language.h"

#include <QCoreApplication>
#include <QTest>

using language::Language;

Q_DECLARE_METATYPE(Language)

// Runs without an application object: the command line and the start-up speak before there is one.
class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requested_data();
    void requested();
    void translatedBeforeTheApplication_data();
    void translatedBeforeTheApplication();
    void commandLineMistakesInTheLanguage_data();
    void commandLineMistakesInTheLanguage();
    void languageOptionParsed();
    void loadingAgainSwitchesEverything();
    void anApplicationTakesWhatWasLoaded();
};

// A readable --lang among the arguments beats the locale; without one, a Russian locale gives
// Russian and the other locales listed here give English.
void TestLanguage::requested_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("expected");
    const QStringList none{"selsort"};
    QTest::newRow("Russian locale") << none << "ru_RU" << Language::Russian;
    QTest::newRow("Ukrainian speakers of Russian still need a choice")
        << none << "uk_UA" << Language::English;
    QTest::newRow("English locale") << none << "en_GB" << Language::English;
    QTest::newRow("German has no translation") << none << "de_DE" << Language::English;
    QTest::newRow("C locale") << none << "C" << Language::English;
    QTest::newRow("--lang ru over English")
        << QStringList{"selsort", "--lang", "ru"} << "en_US" << Language::Russian;
    QTest::newRow("--lang=en over Russian")
        << QStringList{"selsort", "--lang=en"} << "ru_RU" << Language::English;
    QTest::newRow("single dash") << QStringList{"selsort", "-lang", "ru"} << "C"
                                 << Language::Russian;
    // The search has to go on past --seed, its value and a --lang it has already read.
    QTest::newRow("the last one wins")
        << QStringList{"selsort", "--lang", "ru", "--seed", "3", "--lang", "en"} << "ru_RU"
        << Language::English;
    // The value xx is no language, so the choice falls back to the ru_RU locale; the complaint
    // about such a value comes from parseCommandLine(), tested further down.
    QTest::newRow("a wrong value is left to the parser")
        << QStringList{"selsort", "--lang", "xx"} << "ru_RU" << Language::Russian;
    QTest::newRow("no value") << QStringList{"selsort", "--lang"} << "ru_RU" << Language::Russian;
    // This search does not take --array's value into account: the --lang after it counts as the
    // option itself, and en beats the Russian locale.
    QTest::newRow("the value of another option")
        << QStringList{"selsort", "--array", "--lang", "en"} << "ru_RU" << Language::English;
    // A bare -- ends the options, so the --lang behind it is an ordinary argument and ru_RU
    // decides.
    QTest::newRow("after --") << QStringList{"selsort", "--", "--lang", "en"} << "ru_RU"
                              << Language::Russian;
    // The first entry is passed over. Had it been read, the answer would be Russian; the en_US
    // locale gives English.
    QTest::newRow("the program's name is not an option")
        << QStringList{"--lang=ru"} << "en_US" << Language::English;
}

void TestLanguage::requested() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(Language, expected);
    QCOMPARE(language::requested(arguments, QLocale(locale)), expected);
}

// The column n is the count that picks the plural form and replaces %n; -1 is used for texts
// without a count.
void TestLanguage::translatedBeforeTheApplication_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const QString exchanges = "%n exchange(s)";
    // Russian has three plural forms here: 1 and 21 take the first, 3 the second, and 0, 5 and 11
    // the third. The row for 11 is there because a rule that looked at the last digit alone would
    // treat it like 1.
    QTest::newRow("ru 1") << Language::Russian << "Narration" << exchanges << 1 << "1 обмен";
    QTest::newRow("ru 3") << Language::Russian << "Narration" << exchanges << 3 << "3 обмена";
    QTest::newRow("ru 5") << Language::Russian << "Narration" << exchanges << 5 << "5 обменов";
    QTest::newRow("ru 11") << Language::Russian << "Narration" << exchanges << 11 << "11 обменов";
    QTest::newRow("ru 21") << Language::Russian << "Narration" << exchanges << 21 << "21 обмен";
    QTest::newRow("ru 0") << Language::Russian << "Narration" << exchanges << 0 << "0 обменов";
    // The source text spells the plural as (s), so English needs a translation of its own to give
    // 1 exchange but 0 exchanges.
    QTest::newRow("en 1") << Language::English << "Narration" << exchanges << 1 << "1 exchange";
    QTest::newRow("en 0") << Language::English << "Narration" << exchanges << 0 << "0 exchanges";
    QTest::newRow("en 2") << Language::English << "Narration" << exchanges << 2 << "2 exchanges";
    QTest::newRow("ru plain") << Language::Russian << "CommandLine"
                              << "Show this help and exit." << -1
                              << "Показать эту справку и выйти.";
    QTest::newRow("en plain") << Language::English << "CommandLine"
                              << "Show this help and exit." << -1 << "Show this help and exit.";
    QTest::newRow("ru start-up") << Language::Russian << "startup"
                                 << "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set"
                                 << -1
                                 << "дисплей не найден: не задана ни DISPLAY, ни WAYLAND_DISPLAY";
    // Qt's own buttons, from Qt's translations.
    QTest::newRow("ru Qt's Cancel") << Language::Russian << "QPlatformTheme"
                                    << "Cancel" << -1 << "Отмена";
    QTest::newRow("en Qt's Cancel") << Language::English << "QPlatformTheme"
                                    << "Cancel" << -1 << "Cancel";
    QTest::newRow("ru unknown text stays") << Language::Russian << "CommandLine"
                                           << "no such text" << -1 << "no such text";
}

void TestLanguage::translatedBeforeTheApplication() {
    QFETCH(Language, lang);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QVERIFY(!QCoreApplication::instance());
    QVERIFY(language::load(lang));
    QCOMPARE(language::loaded(), lang);
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    QCOMPARE(language::translate(c.constData(), s.constData(), nullptr, n), expected);
}

void TestLanguage::commandLineMistakesInTheLanguage_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // The upper bound is the largest 32-bit unsigned number, 2^32 - 1, which matches the
    // std::uint32_t that holds a parsed seed.
    QTest::newRow("ru seed") << Language::Russian << QStringList{"selsort", "--seed", "x"}
                             << "selsort: недопустимое значение --seed «x»: нужно целое число от 0 "
                                "до 4294967295";
    QTest::newRow("en seed")
        << Language::English << QStringList{"selsort", "--seed", "x"}
        << "selsort: --seed \"x\" is not valid: it takes a whole number from 0 "
           "to 4294967295";
    QTest::newRow("ru lang") << Language::Russian << QStringList{"selsort", "--lang", "de"}
                             << "selsort: недопустимое значение --lang «de»: нужно ru или en";
    // The value is compared with case: RU is refused although ru is accepted.
    QTest::newRow("en lang") << Language::English << QStringList{"selsort", "--lang=RU"}
                             << "selsort: --lang \"RU\" is not valid: it takes ru or en";
}

void TestLanguage::commandLineMistakesInTheLanguage() {
    QFETCH(Language, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // Must come before the parse, whose result already holds the error text in the language
    // loaded.
    language::load(lang);
    const CommandLine command = parseCommandLine(arguments);
    QCOMPARE(command.action, CommandLine::Action::Exit);
    QCOMPARE(command.exitStatus, kUsageStatus);
    QCOMPARE(command.error, error);
}

void TestLanguage::languageOptionParsed() {
    QCOMPARE(parseCommandLine({"selsort"}).options.language, std::nullopt);
    const CommandLine ru = parseCommandLine({"selsort", "--lang", "ru", "--seed", "4"});
    QCOMPARE(ru.action, CommandLine::Action::Run);
    QCOMPARE(ru.options.language, std::optional(Language::Russian));
    QCOMPARE(ru.options.seed, std::optional<std::uint32_t>(4));
    language::load(Language::Russian);
    const QString help = parseCommandLine({"selsort", "--help"}).output;
    QVERIFY2(help.contains("--lang <ru|en>"), qPrintable(help));
    QVERIFY2(help.contains("Показывать тексты программы"), qPrintable(help));
}

void TestLanguage::loadingAgainSwitchesEverything() {
    language::load(Language::Russian);
    QCOMPARE(language::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    QCOMPARE(language::translate("Narration", "being read"), QString("читается"));
    // English empties Qt's translator too: nothing Russian is left over.
    language::load(Language::English);
    QCOMPARE(language::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    QCOMPARE(language::translate("Narration", "being read"), QString("being read"));
    // English plural forms must work after the switch too: the bare source would read 1
    // exchange(s).
    QCOMPARE(language::translate("Narration", "%n exchange(s)", nullptr, 1), QString("1 exchange"));
}

// Last: from here on there is an application object.
void TestLanguage::anApplicationTakesWhatWasLoaded() {
    // Loaded while no application exists; the one created below must pick the texts up without
    // another load.
    language::load(Language::Russian);
    // QCoreApplication refers to argc and argv for as long as it lives, so they are declared
    // before it and destroyed after it. The null pointer ends the list as in main().
    int argc = 1;
    char name[] = "tst_language";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QCOMPARE(QCoreApplication::translate("Narration", "%n exchange(s)", nullptr, 2),
             QString("2 обмена"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    // Loaded again, the application takes the new language at once.
    language::load(Language::English);
    QCOMPARE(QCoreApplication::translate("Narration", "%n exchange(s)", nullptr, 2),
             QString("2 exchanges"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
}

// Creates no application object, which translatedBeforeTheApplication() checks for and
// anApplicationTakesWhatWasLoaded() relies on when it creates its own.
QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
