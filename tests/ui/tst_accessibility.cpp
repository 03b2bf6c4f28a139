#include "WindowFixture.h"
#include "platform/Look.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}
QString descriptionOf(QObject* object) {
    return accessible(object)->text(QAccessible::Description);
}

// Records every notification shown, in order, with the text it carries then.
class SpokenRecorder : public QObject {
public:
    explicit SpokenRecorder(const QList<QWidget*>& notifications) {
        for (QWidget* notification : notifications)
            notification->installEventFilter(this);
    }

    QStringList said;
    QList<QObject*> shownBy;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            said << static_cast<QWidget*>(object)->accessibleName();
            shownBy << object;
        }
        return false;
    }
};

} // namespace

class TestAccessibility : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    TestAccessibility() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }

    void valuesInNames_data();
    void valuesInNames();
    void listingLines();
    void screenText();
    void buttons_data();
    void buttons();
    void stepsAreAnnounced();
    void keyboardOnlyRun();
    void roles_data();
    void roles();
    void stepsAreSpoken();
    void automaticStepsAreSpoken();
    void stateOnDemand_data();
    void stateOnDemand();

private:
    QLabel* label(const char* name) const { return m_form->findChild<QLabel*>(name); }
    QList<QWidget*> notifications() const { return m_form->findChildren<QWidget*>("Announcement"); }
    void keys(int f8Presses) {
        QTest::keyClick(m_form.get(), Qt::Key_F5);
        for (int i = 0; i < f8Presses; ++i)
            QTest::keyClick(m_form.get(), Qt::Key_F8);
    }
};

void TestAccessibility::init() {
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}));
}

// After F5 and a number of F8 presses: each cell's and box's name and description.
void TestAccessibility::valuesInNames_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    const QString none;
    QTest::newRow("before a run") << -1
                                  << QStringList{"m[1]: ?!", "m[2]: ?!", "m[3]: ?!", "m[4]: ?!",
                                                 "m[5]: ?!", "X: ?!",    "Y: ?!",    "TEMP: ?!"}
                                  << QStringList{none, none, none, none, none, none, none, none};
    QTest::newRow("x assigned") << 1 << QStringList{"m[1]: ?!", "m[2]: ?!", "m[3]: ?!", "m[4]: ?!",
                                                    "m[5]: ?!", "X: 1",     "Y: ?!",    "TEMP: ?!"}
                                << QStringList{none, none, none, none, none, "just assigned",
                                               none, none};
    QTest::newRow("first cell dealt")
        << 2 << QStringList{"m[1]: 3",  "m[2]: ?!", "m[3]: ?!", "m[4]: ?!",
                            "m[5]: ?!", "X: 1",     "Y: ?!",    "TEMP: ?!"}
        << QStringList{"just assigned", none, none, none, none, none, none, none};
    QTest::newRow("first comparison")
        << 26 << QStringList{"m[1]: 3", "m[2]: 5", "m[3]: 2", "m[4]: 4",
                             "m[5]: 4", "X: 1",    "Y: 2",    "TEMP: ?!"}
        << QStringList{"being read", "being read", none, none, none, none, none, none};
    QTest::newRow("temp assigned")
        << 29 << QStringList{"m[1]: 3", "m[2]: 5", "m[3]: 2", "m[4]: 4",
                             "m[5]: 4", "X: 1",    "Y: 3",    "TEMP: 3"}
        << QStringList{"being read", none, none, none, none, none, none, "just assigned"};
    QTest::newRow("temp read") << 31 << QStringList{"m[1]: 2", "m[2]: 5", "m[3]: 3", "m[4]: 4",
                                                    "m[5]: 4", "X: 1",    "Y: 3",    "TEMP: 3"}
                               << QStringList{none, none, "just assigned", none, none,
                                              none, none, "being read"};
}

void TestAccessibility::valuesInNames() {
    QFETCH(int, presses);
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    if (presses >= 0)
        keys(presses);
    const char* const objects[] = {"m1", "m2", "m3", "m4", "m5", "xx", "yy", "lTemp"};
    for (int i = 0; i < 8; ++i) {
        QLabel* l = label(objects[i]);
        QCOMPARE(nameOf(l), names[i]);
        QCOMPARE(descriptionOf(l), descriptions[i]);
        QCOMPARE(accessible(l)->role(), QAccessible::StaticText);
        // What the window shows is untouched.
        QCOMPARE(l->text(), names[i].mid(names[i].indexOf(": ") + 2));
    }
}

void TestAccessibility::listingLines() {
    for (int i = 1; i <= kListingLines; ++i) {
        QCOMPARE(nameOf(m_form->codem[i]), m_form->codem[i]->text());
        QCOMPARE(descriptionOf(m_form->codem[i]), QString());
    }
    QCOMPARE(nameOf(m_form->codem[16]), QString("          temp := m[x]"));
    // Read in line order, although the overlapping lines are drawn in another.
    QAccessibleInterface* listing = accessible(m_form->codem[1]->parentWidget());
    QCOMPARE(listing->childCount(), kListingLines);
    for (int i = 0; i < kListingLines; ++i) {
        QCOMPARE(listing->child(i)->object(), m_form->codem[i + 1]);
        QCOMPARE(listing->indexOfChild(listing->child(i)), i);
        QCOMPARE(accessible(m_form->codem[i + 1])->parent()->object(), listing->object());
    }
    keys(1);
    QCOMPARE(descriptionOf(m_form->codem[7]), QString("current line"));
    QCOMPARE(descriptionOf(m_form->codem[6]), QString());
}

void TestAccessibility::screenText() {
    auto* memo = m_form->findChild<QPlainTextEdit*>("Memo1");
    keys(22); // the whole first row written
    QAccessibleTextInterface* text = accessible(memo)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QString("    3    5    2    4    4"));
    QCOMPARE(nameOf(memo), QString("Экран"));
}

void TestAccessibility::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("Start") << "bbStart"
                           << "Start"
                           << "F5";
    QTest::newRow("Next") << "bbNext"
                          << "Next"
                          << "F8";
    QTest::newRow("Stop") << "bbStop"
                          << "Stop"
                          << "F6";
    QTest::newRow("Auto") << "bbAuto"
                          << "Auto"
                          << "F7";
    QTest::newRow("Pause") << "bbPauseAuto"
                           << "Pause"
                           << "no key";
}

void TestAccessibility::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    auto* b = m_form->findChild<QPushButton*>(name);
    QCOMPARE(nameOf(b), caption);
    QCOMPARE(descriptionOf(b), key);
    QCOMPARE(accessible(b)->role(), QAccessible::Button);
    QCOMPARE(b->toolTip(), caption + " (" + key + ")");
    QCOMPARE(b->text(), caption);
}

// The bridge only runs on a desktop with AT-SPI; the end-to-end tests hear the events there.
void TestAccessibility::stepsAreAnnounced() {
    auto* announcer = m_form->findChild<QStatusBar*>("Announcer");
    QVERIFY(announcer);
    QCOMPARE(accessible(announcer)->role(), QAccessible::StatusBar);
    // It says, it does not show.
    QVERIFY(announcer->width() == 0 || announcer->height() == 0);
    QSignalSpy said(announcer, &QStatusBar::messageChanged);
    keys(2);
    QTest::mouseClick(m_form->findChild<QPushButton*>("bbPauseAuto"), Qt::LeftButton);
    QTest::keyClick(m_form.get(), Qt::Key_F6);
    QStringList messages;
    for (const QList<QVariant>& args : said)
        messages << args.at(0).toString();
    // Pause runs no step and says nothing.
    QCOMPARE(messages, QStringList({"randomize", "for x := 1 to 5 do: x := 1",
                                    "m[x] := random(4)+2: m[1] := 3", "Программа закончена..."}));
    QCOMPARE(nameOf(announcer), QString("Программа закончена..."));
}

void TestAccessibility::keyboardOnlyRun() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    int presses = 0;
    while (m_form->demonstration().nextStep() != 0 && presses < 200) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        ++presses;
    }
    QCOMPARE(presses + 1, 77);
    QCOMPARE(
        m_form->findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
        QString(
            "    3    5    2    4    4\n\n    2    3    4    4    5\nПрограмма закончена...\n"));
    // And once more with automatic stepping, by keys alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QVERIFY(m_form->demonstration().isAuto());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QVERIFY(!m_form->demonstration().isAuto());
}

// Orca takes a plain frame for a window of its own and ignores focus inside it.
void TestAccessibility::roles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("form") << "Form1" << QAccessible::Window;
    for (int i = 1; i <= 8; ++i) {
        const QByteArray panel = "Panel" + QByteArray::number(i);
        QTest::newRow(panel.constData()) << QString(panel) << QAccessible::Pane;
    }
    QTest::newRow("notification") << "Announcement" << QAccessible::Notification;
    QTest::newRow("screen") << "Memo1" << QAccessible::EditableText;
    QTest::newRow("scroll box") << "ScrollBox1" << QAccessible::Client;
}

void TestAccessibility::roles() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QObject* object = name == "Form1" ? m_form.get() : m_form->findChild<QObject*>(name);
    if (name == "Announcement")
        QVERIFY(notifications().size() > 1);
    QVERIFY(object);
    QCOMPARE(accessible(object)->role(), role);
    if (name == "Form1")
        QCOMPARE(nameOf(object), QString("Сортировка выбором (упрощенный вариант)"));
    // Orca leaves a notification's role unsaid only inside a status bar.
    if (name == "Announcement")
        QCOMPARE(accessible(object)->parent()->role(), QAccessible::StatusBar);
}

// Each change of the core is said once, as a notification shown anew with the line in front.
void TestAccessibility::stepsAreSpoken() {
    const QList<QWidget*> notes = notifications();
    QVERIFY(!notes.isEmpty());
    for (QWidget* note : notes)
        QVERIFY(!note->isVisible());
    SpokenRecorder recorder(notes);
    keys(2);
    QTest::keyClick(m_form.get(), Qt::Key_F6);
    // Keys that change nothing say nothing.
    QTest::keyClick(m_form.get(), Qt::Key_F8);
    QTest::keyClick(m_form.get(), Qt::Key_F6);
    QCOMPARE(recorder.said,
             QStringList({"Line 6, randomize", "Line 7, for x := 1 to 5 do: x := 1",
                          "Line 8, m[x] := random(4)+2: m[1] := 3", "Программа закончена..."}));
    // Nothing shows: the status bar holding them has no size.
    for (QWidget* note : notes)
        QVERIFY(note->visibleRegion().isEmpty());
}

// Orca skips a showing when the same object's next showing is already queued behind it, so
// steps that follow each other are said by different notifications.
void TestAccessibility::automaticStepsAreSpoken() {
    SpokenRecorder recorder(notifications());
    QTest::keyClick(m_form.get(), Qt::Key_F7);
    for (int tick = 0; tick < 20; ++tick)
        m_form->Timer1Timer();
    QTest::keyClick(m_form.get(), Qt::Key_F6);
    // A tick after the stop is stale and says nothing.
    m_form->Timer1Timer();
    QCOMPARE(recorder.said.size(), 22);
    QCOMPARE(recorder.said.mid(0, 3),
             QStringList({"Line 6, randomize", "Line 7, for x := 1 to 5 do: x := 1",
                          "Line 8, m[x] := random(4)+2: m[1] := 3"}));
    QCOMPARE(recorder.said.last(), QString("Программа закончена..."));
    for (int i = 1; i < recorder.shownBy.size(); ++i)
        QVERIFY2(recorder.shownBy[i] != recorder.shownBy[i - 1], qPrintable(recorder.said[i]));
}

void TestAccessibility::stateOnDemand_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("state");
    const QString dealt = "Line 9, for x := 1 to 5 do; m[1]: 3; m[2]: 5; m[3]: 2; m[4]: 4; "
                          "m[5]: 4; X: 1, just assigned; Y: ?!; TEMP: ?!";
    QTest::newRow("before a run")
        << -1 << "Memo1"
        << "No current line; m[1]: ?!; m[2]: ?!; m[3]: ?!; m[4]: ?!; m[5]: ?!; X: ?!; Y: ?!; "
           "TEMP: ?!";
    QTest::newRow("array dealt") << 12 << "Memo1" << dealt;
    // Space alone would press the button; with Ctrl it asks.
    QTest::newRow("array dealt, Next focused") << 12 << "bbNext" << dealt;
    QTest::newRow("first comparison")
        << 26 << "Memo1"
        << "Line 14, if m[x]>m[y] then; m[1]: 3, being read; m[2]: 5, being read; m[3]: 2; "
           "m[4]: 4; m[5]: 4; X: 1; Y: 2; TEMP: ?!";
    QTest::newRow("temp read") << 31 << "Memo1"
                               << "Line 18, m[y] := temp; m[1]: 2; m[2]: 5; m[3]: 3, just "
                                  "assigned; m[4]: 4; m[5]: 4; X: 1; Y: 3; TEMP: 3, being read";
}

void TestAccessibility::stateOnDemand() {
    QFETCH(int, presses);
    QFETCH(QString, focus);
    QFETCH(QString, state);
    if (presses >= 0)
        keys(presses);
    auto* focused = m_form->findChild<QWidget*>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    auto* announcer = m_form->findChild<QStatusBar*>("Announcer");
    const QString lastStep = announcer->currentMessage();
    const auto changes = m_form->demonstration().changes();
    SpokenRecorder recorder(notifications());
    QTest::keyClick(focused, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(recorder.said, QStringList{state});
    // Asking changes nothing.
    QCOMPARE(m_form->demonstration().changes(), changes);
    QCOMPARE(announcer->currentMessage(), lastStep);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
