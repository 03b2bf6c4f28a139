/*
 * Runs the demonstration window under English and Russian and compares what it shows and announces
 * with texts written out here. The tests are table driven: a _data slot lists the rows, and its
 * partner loads the language through form(), moves the session by way of the window's perform() or
 * its actions, then reads widgets back by object name. stepUntil() and says() choose where to stop
 * by the English wording, so one stop serves both languages. The language is global state, so it
 * must be loaded before the window is built, and cleanup() puts English back after the window is
 * gone.
 */
#include "../support/Fakes.h"
#include "FormChecks.h"
#include "Language.h"
#include "Session.h"
#include "a11y/Narration.h"
#include "platform/Look.h"
#include "side/HelpWindow.h"
#include "side/QuestionsWindow.h"
#include "windows/ArrayDialog.h"
#include "windows/ContextMenu.h"
#include "windows/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

using language::Language;

// Lets Language be a column of QTest's data tables, which keep their values as QVariant.
Q_DECLARE_METATYPE(Language)

namespace {

// A run of the array with the most exchanges, driven until the shown statement's words match.
void stepUntil(Session& session, const std::function<bool(const Session&)>& reached) {
    // The condition is tested before the first click, so a session already at the wanted statement
    // does not move. The bound ends the loop when the words never come; nothing fails here then,
    // and the caller's next comparison has to show it.
    for (int i = 0; i < kMostStatements && !reached(session); ++i)
        session.nextClick();
}

// Looks for a part of the announcement's English text, whatever language is loaded. For example
// "m[1] := 5" is found in "m[x] := random(4)+2: m[1] := 5".
bool says(const Session& session, const char* english) {
    return session.demonstration().announcement().english().find(english) != std::string::npos;
}

} // namespace

// Our texts come out in the language chosen, and the window's fixed texts stay as they are in every
// language. Each test makes its windows after loading the language, as the program does.
class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The look belongs to the application, so once before the first window is enough.
    void initTestCase() { applyLook(*qApp); }
    void cleanup();
    void fixedTextsAreTheSameInEveryLanguage_data();
    void fixedTextsAreTheSameInEveryLanguage();
    void accessibleTexts_data();
    void accessibleTexts();
    void announcements_data();
    void announcements();
    void menuHelpAndDialogs_data();
    void menuHelpAndDialogs();
    void questions_data();
    void questions();

private:
    // Builds the window for a test row. The language is loaded first because the window is made
    // after it, and values left over from an earlier row are dropped so that the random source
    // starts empty. The reference stays good until cleanup() or the next call.
    TForm1& form(Language lang) {
        language::load(lang);
        m_random.values.clear();
        m_form = std::make_unique<TForm1>(nullptr, &m_random);
        m_form->show();
        // The keys of the questions need the window active; the checks after them say if it is not.
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("the window did not become active");
        return *m_form;
    }
    // Reads the announcement as the window shows it, in the loaded language, unlike says(), which
    // asks the session. It needs form() to have been called, since m_form is dereferenced
    // unchecked.
    QString announced() const {
        return m_form->findChild<QStatusBar*>("Announcer")->currentMessage();
    }
    // The rows for a test that expects the same result in both languages, so no column of expected
    // text is needed.
    static void languages() {
        QTest::addColumn<Language>("lang");
        QTest::newRow("en") << Language::English;
        QTest::newRow("ru") << Language::Russian;
    }

    // Declared before m_form, so it is destroyed after the window that holds a pointer to it.
    ScriptedRandom m_random;
    std::unique_ptr<TForm1> m_form;
};

// The window goes before the language changes back, so no open window lives through the switch.
// This runs after a failed row too, which keeps Russian from leaking into the next one.
void TestLanguages::cleanup() {
    m_form.reset();
    language::load(Language::English);
}

void TestLanguages::fixedTextsAreTheSameInEveryLanguage_data() {
    languages();
}

// Compares the untouched window first, then plays a whole run and checks the closing message. That
// message is expected in Russian in the English row as well, because it is the program's own fixed
// text.
void TestLanguages::fixedTextsAreTheSameInEveryLanguage() {
    QFETCH(Language, lang);
    TForm1& f = form(lang);
    // The whole window, its title, headings, listing and captions, as before any feature.
    QCOMPARE(mismatch(f), QString());
    QCOMPARE(f.findChild<QPushButton*>("bbStart")->text(), QString("Start"));
    QCOMPARE(f.findChild<QPushButton*>("bbPauseAuto")->text(), QString("Pause"));
    // The array is chosen before Start, so the run sorts 5, 4, 3, 2, 2 and does not depend on
    // m_random, which is empty here.
    f.perform([](Session& s) {
        s.chooseArray(FiveValues{5, 4, 3, 2, 2});
        s.startClick();
        stepUntil(s, [](const Session& session) { return session.ended(); });
    });
    QCOMPARE(announced(), QString("Программа закончена..."));
    // The screen is looked up as a plain QWidget, so its text is read through the property system
    // and no text edit class is needed.
    QCOMPARE(f.findChild<QWidget*>("Memo1")
                 ->property("plainText")
                 .toString()
                 .contains("Программа закончена..."),
             true);
}

// The state column holds only the beginning of the narrated state. In it the word for the line
// changes with the language, while the statement after the comma does not.
void TestLanguages::accessibleTexts_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("pauseKey");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("currentLine");
    QTest::addColumn<QString>("state");
    QTest::newRow("en") << Language::English << "no key"
                        << "just assigned"
                        << "current line"
                        << "Line 8, m[x] := random(4)+2;";
    QTest::newRow("ru") << Language::Russian << "без клавиши"
                        << "только что присвоено"
                        << "текущая строка"
                        << "Строка 8, m[x] := random(4)+2;";
}

// Descriptions are read twice: before the run, when Pause has no key and Next has F8, and again at
// the first assignment. No array is chosen here, so the cells are filled from the dealt values.
void TestLanguages::accessibleTexts() {
    QFETCH(Language, lang);
    QFETCH(QString, pauseKey);
    QFETCH(QString, assigned);
    QFETCH(QString, currentLine);
    QFETCH(QString, state);
    TForm1& f = form(lang);
    QCOMPARE(f.findChild<QPushButton*>("bbPauseAuto")->accessibleDescription(), pauseKey);
    QCOMPARE(f.findChild<QPushButton*>("bbNext")->accessibleDescription(), QString("F8"));
    m_random.deal({3, 4, 5, 2, 2});
    f.perform([](Session& s) {
        s.startClick();
        stepUntil(s, [](const Session& session) { return says(session, "m[1] := 3"); });
    });
    QCOMPARE(f.findChild<QLabel*>("m1")->accessibleName(), QString("m[1]: 3"));
    QCOMPARE(f.findChild<QLabel*>("m1")->accessibleDescription(), assigned);
    QCOMPARE(f.findChild<QLabel*>("code8")->accessibleDescription(), currentLine);
    // The whole state on demand names the line in the language, the program text as it stands.
    const QString whole = Narration::state(f.session().demonstration().display());
    QVERIFY2(whole.startsWith(state), qPrintable(whole));
    QVERIFY2(whole.contains(QString("m[1]: 3, ") + assigned), qPrintable(whole));
}

// The kind column does two jobs: it names the row and picks the branch in announcements() that
// brings the session to the wanted message. A new kind needs both a row here and a branch there.
void TestLanguages::announcements_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // Adds the English and the Russian row of one kind, so neither can be left out.
    const auto both = [](const char* kind, const QString& en, const QString& ru) {
        QTest::addRow("en %s", kind) << Language::English << kind << en;
        QTest::addRow("ru %s", kind) << Language::Russian << kind << ru;
    };
    // Program text alone is the same in both.
    both("assignment", "m[x] := random(4)+2: m[1] := 5", "m[x] := random(4)+2: m[1] := 5");
    both("loop end", "for x := 1 to 5 do: x := 6, loop ends",
         "for x := 1 to 5 do: x := 6, цикл завершён");
    both("write", "write(m[x]:5): write 5", "write(m[x]:5): вывод 5");
    both("true", "if m[x]>m[y] then: m[1] > m[2]: 5 > 4 is true",
         "if m[x]>m[y] then: m[1] > m[2]: 5 > 4 — истина");
    // The first pass exchanges 5 with 4, 4 with 3 and 3 with 2, so m[1] is already 2 when it meets
    // m[5], also 2. Equal values are not greater, which makes this the first false comparison of
    // the run.
    both("false", "if m[x]>m[y] then: m[1] > m[5]: 2 > 2 is false",
         "if m[x]>m[y] then: m[1] > m[5]: 2 > 2 — ложь");
    both("back", "Back to statement 2: for x := 1 to 5 do: x := 1",
         "Назад к оператору 2: for x := 1 to 5 do: x := 1");
    both("go to", "Statement 3: m[x] := random(4)+2: m[1] := 5",
         "Оператор 3: m[x] := random(4)+2: m[1] := 5");
    // Statement 30 completes the first exchange: 5 moves from m[1] by way of temp into m[2].
    both("exchange", "Exchange done, statement 30: m[y] := temp: m[2] := 5",
         "Обмен выполнен, оператор 30: m[y] := temp: m[2] := 5");
    both("pace", "One step every 2 seconds", "Один шаг каждые 2 секунды");
}

void TestLanguages::announcements() {
    QFETCH(Language, lang);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    TForm1& f = form(lang);
    f.perform([](Session& s) {
        s.chooseArray(FiveValues{5, 4, 3, 2, 2});
        s.startClick();
    });
    // Captures the phrase by value in the inner functions and steps inside perform(), so the
    // window takes part in the change and announced() can be read afterwards. The phrase is
    // English in both rows.
    const auto until = [&](const char* english) {
        f.perform([english](Session& s) {
            stepUntil(s, [english](const Session& session) { return says(session, english); });
        });
    };
    if (kind == "assignment") {
        until("m[1] := 5");
    } else if (kind == "loop end") {
        until("x := 6");
    } else if (kind == "write") {
        until("write");
    } else if (kind == "true") {
        until("is true");
    } else if (kind == "false") {
        until("2 > 2 is false");
    } else if (kind == "back") {
        // Start shows statement 1 and two clicks lead to statement 3, so Back lands on statement
        // 2, the loop header with x := 1.
        f.perform([](Session& s) { s.nextClick(); });
        f.perform([](Session& s) { s.nextClick(); });
        f.findChild<QAction*>("aBack")->trigger();
    } else if (kind == "go to") {
        f.perform([](Session& s) { s.goTo(3); });
    } else if (kind == "exchange") {
        f.findChild<QAction*>("aRunToExchange")->trigger();
    } else if (kind == "pace") {
        f.findChild<QAction*>("aPace2000")->trigger();
    }
    QCOMPARE(announced(), expected);
}

// The Russian nouns agree with their numbers: 9 takes "обменов" but 92 takes "оператора". The
// summary row therefore checks the plural forms as well as the translation.
void TestLanguages::menuHelpAndDialogs_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("chooseArray");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("helpTitle");
    QTest::addColumn<QString>("helpHeading");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << Language::English << "Choose the array…"
                        << "Back"
                        << "selsort help"
                        << "Keys"
                        << "The sort makes 9 exchanges; the run takes 92 statements."
                        << "Cancel";
    QTest::newRow("ru") << Language::Russian << "Выбрать массив…"
                        << "Назад"
                        << "Справка selsort"
                        << "Клавиши"
                        << "Сортировка делает 9 обменов; прогон занимает 92 оператора."
                        << "Отмена";
}

void TestLanguages::menuHelpAndDialogs() {
    QFETCH(Language, lang);
    QFETCH(QString, chooseArray);
    QFETCH(QString, back);
    QFETCH(QString, helpTitle);
    QFETCH(QString, helpHeading);
    QFETCH(QString, summary);
    QFETCH(QString, cancel);
    TForm1& f = form(lang);
    QCOMPARE(f.findChild<QAction*>("aChooseArray")->text(), chooseArray);
    QCOMPARE(f.findChild<QAction*>("aBack")->text(), back);
    // The run entries are the buttons' own captions.
    QCOMPARE(f.findChild<QAction*>("menuStart")->text(), QString("Start\tF5"));

    // The window is searched for right after the trigger, so the action has to create it at once,
    // as a descendant of the form, and must return while it is open. The same holds for the array
    // dialog below.
    f.findChild<QAction*>("aHelp")->trigger();
    auto* help = f.findChild<HelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), helpTitle);
    QVERIFY(help->findChild<QTextBrowser*>("helpText")->toHtml().contains(helpHeading));
    help->close();

    f.findChild<QAction*>("aChooseArray")->trigger();
    auto* dialog = f.findChild<ArrayDialog*>();
    QVERIFY(dialog);
    auto* presets = dialog->findChild<QComboBox*>("presets");
    // Setting the index from code does not send activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand. The last preset is the one whose summary gives 9 exchanges and
    // 92 statements.
    presets->setCurrentIndex(presets->count() - 1);
    Q_EMIT presets->activated(presets->currentIndex());
    QCOMPARE(dialog->findChild<QLabel*>("summary")->text(), summary);
    // Qt's own button, from Qt's translations.
    QCOMPARE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
             cancel);
    dialog->reject();
}

void TestLanguages::questions_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nothing");
    QTest::addColumn<QString>("randomFill");
    QTest::addColumn<QString>("loopQuestion");
    QTest::newRow("en") << Language::English << "Questions"
                        << "No question here: the listing shows what this statement does."
                        << "Nothing to predict: the next statement stores a random number."
                        << "Will the loop run again?";
    QTest::newRow("ru") << Language::Russian << "Вопросы"
                        << "Здесь вопроса нет: что делает этот оператор, видно из листинга."
                        << "Предсказывать нечего: следующий оператор запишет случайное число."
                        << "Выполнится ли цикл ещё раз?";
}

// Walks one open window through three states: statement 1, which has no question; x := 1, where a
// random store comes next; and m[1] := 5, where the loop header comes next. The window stays open,
// so its text must follow the session.
void TestLanguages::questions() {
    QFETCH(Language, lang);
    QFETCH(QString, title);
    QFETCH(QString, nothing);
    QFETCH(QString, randomFill);
    QFETCH(QString, loopQuestion);
    TForm1& f = form(lang);
    f.perform([](Session& s) {
        s.chooseArray(FiveValues{5, 4, 3, 2, 2});
        s.startClick();
    });
    // F9 goes through the window's shortcut handling, which needs an active window.
    f.activateWindow();
    QTest::keyClick(&f, Qt::Key_F9);
    auto* window = f.findChild<QuestionsWindow*>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
    // Reads the label anew at every call, so the checks after later steps see the text of that
    // moment.
    const auto text = [window] { return window->findChild<QLabel*>("questionText")->text(); };
    QVERIFY2(text().contains(nothing), qPrintable(text()));
    f.perform([](Session& s) {
        stepUntil(s, [](const Session& session) { return says(session, "x := 1"); });
    });
    QVERIFY2(text().contains(randomFill), qPrintable(text()));
    // The first loop header after the fill asks whether the loop runs again.
    f.perform([](Session& s) {
        stepUntil(s, [](const Session& session) { return says(session, "m[1] := 5"); });
    });
    QVERIFY2(text().contains(loopQuestion), qPrintable(text()));
    window->close();
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
