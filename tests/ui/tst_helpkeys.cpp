/*
 * Checks that the help text names the keys just as the actions of the main window show them, once
 * in English and once in Russian. Each row loads its language, builds the window and the help text
 * under it, and looks for the shortcuts of a fixed list of actions in the help's plain text. The
 * language is shared by the whole program, so cleanup() sets it back to English.
 */
#include "../support/Fakes.h"
#include "Language.h"
#include "side/HelpWindow.h"
#include "windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextDocument>

#include <memory>

using language::Language;

// Lets the enum be a column type in the data table.
Q_DECLARE_METATYPE(Language)

// The help names each key as the menus name the same key, in the language chosen: Qt's menus say
// "Ctrl+Пробел" in Russian.
class TestHelpKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void keysAsTheMenusNameThem_data();
    void keysAsTheMenusNameThem();
};

void TestHelpKeys::cleanup() {
    // Done here and not at the end of the test, which a failed check leaves early.
    language::load(Language::English);
}

void TestHelpKeys::keysAsTheMenusNameThem_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("sayState");
    QTest::addColumn<QString>("scroll");
    QTest::newRow("en") << Language::English << "Ctrl+Space"
                        << "Ctrl+Up, Ctrl+Down";
    QTest::newRow("ru") << Language::Russian << "Ctrl+Пробел"
                        << "Ctrl+Вверх, Ctrl+Вниз";
}

void TestHelpKeys::keysAsTheMenusNameThem() {
    QFETCH(Language, lang);
    QFETCH(QString, sayState);
    QFETCH(QString, scroll);
    // Must come before the window and the help are made, so that both get their texts in this
    // language.
    language::load(lang);
    ScriptedRandom random;
    TForm1 form(nullptr, &random);
    QTextDocument help;
    help.setHtml(HelpWindow::html());
    const QString text = help.toPlainText();
    QVERIFY2(text.contains(sayState), qPrintable(text));
    QVERIFY2(text.contains(scroll), qPrintable(text));
    // Every command the help names a key of, by the text a menu shows for that key.
    for (const char* name :
         {"aStart", "aNext", "AStop", "aAuto", "aGoTo", "aRunToExchange", "aChooseArray",
          "aTraceTable", "aListingUp", "aListingDown", "aListingTop", "aListingEnd", "aFollowLine",
          "aQuestions", "ACopyCode", "aSayState", "aShowMenu", "aHelp", "aArrangeWindows"}) {
        const auto* action = form.findChild<QAction*>(name);
        QVERIFY2(action, name);
        for (const QKeySequence& key : action->shortcuts()) {
            // The native form is the translated one that menus show, "Ctrl+Пробел" for instance.
            const QString shown = key.toString(QKeySequence::NativeText);
            QVERIFY2(text.contains(shown), qPrintable(QStringLiteral("%1: %2").arg(name, shown)));
        }
    }
}

QTEST_MAIN(TestHelpKeys)
#include "tst_helpkeys.moc"
