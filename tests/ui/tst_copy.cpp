/*
 * Checks that Ctrl+C puts the whole program listing on the clipboard, whatever the run is doing
 * and whatever is selected, and that a clipboard that refuses is reported without ending the run.
 * init marks the clipboard with a known text and opens a window. The cases then click buttons
 * found by object name, send the key to the widget that has the focus, and compare the clipboard
 * with kListing byte for byte. The last cases check how the reason for a failure is worded.
 */
#include "../support/FakeClipboards.h"
#include "WindowFixture.h"
#include "platform/Look.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The listing as a student pastes it: every line followed by CR LF.
const QByteArray kListing = "program lab1;\r\n"
                            "var\r\n"
                            "  m: array[1..5] of integer;\r\n"
                            "  x, y, temp: integer;\r\n"
                            "begin\r\n"
                            "  randomize;\r\n"
                            "  for x := 1 to 5 do \r\n"
                            "    m[x] := random(4)+2;\r\n"
                            "  for x := 1 to 5 do \r\n"
                            "    write(m[x]:5);\r\n"
                            "  writeln;\r\n"
                            "  for x := 1 to 4 do\r\n"
                            "    for y := x+1 to 5 do\r\n"
                            "        if m[x]>m[y] then\r\n"
                            "        begin \r\n"
                            "          temp := m[x]\r\n"
                            "          m[x] := m[y];\r\n"
                            "          m[y] := temp;\r\n"
                            "        end;\r\n"
                            "  for x := 1 to 5 do \r\n"
                            "    write(m[x]:5);\r\n"
                            "end.\r\n";

} // namespace

// The fixture supplies m_form and m_random and opens and closes the window; the class adds the
// clipboard and the collected reports.
class TestCopy : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    TestCopy() { applyLook(*qApp); }

private Q_SLOTS:
    void init();
    void cleanup();
    void listingFixture();
    void copiesInEveryState_data();
    void copiesInEveryState();
    void copiesListingNotSelection();
    void otherModifiersCopyNothing_data();
    void otherModifiersCopyNothing();
    void copyDoesNotDisturbAutomaticRun();
    void failureIsReportedAndRunContinues();
    void errorTextIsTrimmed_data();
    void errorTextIsTrimmed();

private:
    // findChild gives null for a name that no child has, so the names used here must match the
    // form's object names.
    QPushButton* button(const char* name) const { return m_form->findChild<QPushButton*>(name); }
    // Taken as UTF-8 bytes, so that a changed line end or a lost trailing space shows up against
    // kListing.
    QByteArray clipboard() const { return QGuiApplication::clipboard()->text().toUtf8(); }
    // The key goes where a user's would, to the focused widget, and to the form itself when
    // nothing has the focus. copiesListingNotSelection depends on this to send it to the memo.
    void pressCopy(Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
        QTest::keyClick(target, Qt::Key_C, modifiers);
    }

    std::vector<QString> m_reports;
};

// The text "before" stands for an untouched clipboard: a case that expects no copy looks for it
// afterwards. The reporter is set before the window opens, so errors while opening are collected
// too.
void TestCopy::init() {
    m_reports.clear();
    setErrorReporter([this](const QString& text, const QString&) { m_reports.push_back(text); });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}));
}

void TestCopy::cleanup() {
    closeWindow();
}

void TestCopy::listingFixture() {
    // The fixture itself: 22 lines, 427 characters, the odd spaces of the original kept.
    QCOMPARE(kListing.count("\r\n"), 22);
    QCOMPARE(QString::fromUtf8(kListing).size(), 427);
    QCOMPARE(QString::fromUtf8(kListing).size() * 2 + 2, 856); // as UTF-16 with its terminator
    // The line without a semicolon and the space after "do" are checked by themselves, so tidying
    // the fixture's text fails here and not only in the counts.
    QVERIFY(kListing.contains("\r\n          temp := m[x]\r\n"));
    QVERIFY(kListing.contains("  for x := 1 to 5 do \r\n"));
    QCOMPARE(m_form->listingText().toUtf8(), kListing);
}

void TestCopy::copiesInEveryState_data() {
    QTest::addColumn<QString>("state");
    // An empty state means that no button is clicked; the other rows name the button to click.
    QTest::newRow("idle") << "";
    QTest::newRow("manual, line highlighted") << "bbStart";
    QTest::newRow("automatic") << "bbAuto";
}

void TestCopy::copiesInEveryState() {
    QFETCH(QString, state);
    if (!state.isEmpty())
        QTest::mouseClick(button(qPrintable(state)), Qt::LeftButton);
    pressCopy();
    QCOMPARE(clipboard(), kListing);
    QVERIFY(m_reports.empty());
}

void TestCopy::copiesListingNotSelection() {
    QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    for (int i = 0; i < 16; ++i) // into the first print loop
        QTest::mouseClick(button("bbNext"), Qt::LeftButton);
    auto* memo = m_form->findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(!memo->toPlainText().isEmpty());
    memo->setFocus();
    // A text field with the focus would by itself copy its selection on Ctrl+C. The memo is filled
    // and fully selected, so the case fails if that handling wins over the form's.
    memo->selectAll();
    QVERIFY(memo->textCursor().hasSelection());
    pressCopy();
    QCOMPARE(clipboard(), kListing);
}

void TestCopy::otherModifiersCopyNothing_data() {
    QTest::addColumn<int>("modifiers");
    // The flags travel as a plain int, the type of the column, and are turned back into modifiers
    // when the key is pressed.
    QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+C") << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("plain C") << int(Qt::NoModifier);
}

void TestCopy::otherModifiersCopyNothing() {
    QFETCH(int, modifiers);
    pressCopy(Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clipboard(), QByteArray("before"));
}

void TestCopy::copyDoesNotDisturbAutomaticRun() {
    QTest::mouseClick(button("bbAuto"), Qt::LeftButton);
    auto* timer = m_form->findChild<QTimer*>("Timer1");
    QVERIFY(timer->isActive());
    // Time left and next step are read before the key press, as the values to compare with. A
    // restarted interval would put the time left back up to its full length.
    const int remaining = timer->remainingTime();
    const int step = m_form->demonstration().nextStep();
    pressCopy();
    QCOMPARE(clipboard(), kListing);
    QVERIFY(timer->isActive());
    // Copying neither restarts the interval nor runs a step.
    QVERIFY(timer->remainingTime() <= remaining);
    QCOMPARE(m_form->demonstration().nextStep(), step);
}

void TestCopy::failureIsReportedAndRunContinues() {
    // Replaces the window from init with one whose clipboard throws. The new form is built before
    // the assignment destroys the old one.
    m_form = std::make_unique<TForm1>(
        nullptr, &m_random,
        std::make_unique<ThrowingClipboard>("The display server refused the selection. \r\n"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::mouseClick(button("bbStart"), Qt::LeftButton);
    pressCopy();
    // The cast gives both sides of QCOMPARE the same type, as size() is unsigned.
    QCOMPARE(m_reports.size(), std::size_t(1));
    // The reason's own stop, space and line break are trimmed, and the report ends in a single
    // full stop.
    QCOMPARE(m_reports[0],
             QString("Cannot open clipboard: The display server refused the selection."));
    // The failed copy leaves the old clipboard text in place, and the next click still runs step 1
    // with no second report.
    QCOMPARE(clipboard(), QByteArray("before"));
    QTest::mouseClick(button("bbNext"), Qt::LeftButton);
    QCOMPARE(m_form->demonstration().lastStep(), 1);
    QCOMPARE(m_reports.size(), std::size_t(1));
}

void TestCopy::errorTextIsTrimmed_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << "Access denied"
                           << "Cannot open clipboard: Access denied";
    QTest::newRow("full stop and line break") << "Access is denied.\r\n"
                                              << "Cannot open clipboard: Access is denied";
    // Stops and spaces are stripped from the end in any mix, not just one of each: "Busy. . .  "
    // becomes "Busy".
    QTest::newRow("trailing spaces and stops") << "Busy. . .  "
                                               << "Cannot open clipboard: Busy";
    QTest::newRow("inner stops kept") << "a.b c"
                                      << "Cannot open clipboard: a.b c";
    // The space after the colon stays, so the trimming applies to the reason and not to the joined
    // message.
    QTest::newRow("empty") << ""
                           << "Cannot open clipboard: ";
}

void TestCopy::errorTextIsTrimmed() {
    QFETCH(QString, reason);
    QFETCH(QString, message);
    QCOMPARE(QString::fromUtf8(ClipboardError(reason).what()), message);
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
