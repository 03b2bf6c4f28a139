/*
 * Checks that the built-in program's window and the window for any program look the same to the
 * views beside them. Each test runs once for each window: open() shows the one its row names and
 * steps it, and the common RunView interface is then compared with the widgets themselves. The
 * comparisons cover where the parts lie and what the status line and the screen reader are told;
 * the last test follows the focus.
 */
#include "WindowFixture.h"
#include "a11y/Narration.h"
#include "kit/ProgramListing.h"
#include "kit/RunView.h"
#include "platform/Look.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTextBlock>

namespace {

using Kind = RunView::Part::Kind;

// Three cells and a scalar: statement 2 assigns m[1] on line 6.
constexpr char kSquares[] = "program Squares;\n"
                            "var m: array[1..3] of integer;\n"
                            "    i: integer;\n"
                            "begin\n"
                            "  for i := 1 to 3 do\n"
                            "    m[i] := i * i;\n"
                            "  writeln(m[3]);\n"
                            "end.\n";

// Gives the names for failure messages. The switch has no default, so compilers can warn when a
// new kind lacks a case; the empty result after it is for a value outside the enumeration.
QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Cell:
        return QStringLiteral("cells");
    case Kind::Scalar:
        return QStringLiteral("scalars");
    case Kind::CurrentLine:
        return QStringLiteral("current line");
    case Kind::Screen:
        return QStringLiteral("screen");
    case Kind::Button:
        return QStringLiteral("button");
    }
    return {};
}

} // namespace

// What both windows offer the views beside them through one interface, and what their shared kit
// does in each: the parts a side window must spare, where they are; the words of a move in the
// status line and to the screen reader, said once; a run button disabled under the focus.
class TestRunView : public QObject,
                    private WindowFixture<TForm1>,
                    private WindowFixture<ProgramWindow> {
    Q_OBJECT

    using BuiltIn = WindowFixture<TForm1>;
    using AnyProgram = WindowFixture<ProgramWindow>;

public:
    TestRunView() { applyLook(*qApp); }

private Q_SLOTS:
    void init() { BuiltIn::failOnErrors(); }
    // A test opens only one of the two windows, so closeWindow() also runs on a fixture that
    // opened none.
    void cleanup() {
        BuiltIn::closeWindow();
        AnyProgram::closeWindow();
    }
    // Qt Test finds a test's table by the _data ending, so every test needs its own such slot,
    // though all share one table.
    void partsOfEveryKindWhereTheWindowShowsThem_data() { bothWindows(); }
    void partsOfEveryKindWhereTheWindowShowsThem();
    void eachMoveIsSaidOnceInTheViewsWords_data() { bothWindows(); }
    void eachMoveIsSaidOnceInTheViewsWords();
    void aDisabledButtonGivesTheFocusToItsWindow_data() { bothWindows(); }
    void aDisabledButtonGivesTheFocusToItsWindow();

private:
    static void bothWindows() {
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("built-in program") << true;
        QTest::newRow("any program") << false;
    }
    // The row's window, open and stepped to `statement`; null when it never became active.
    QWidget* open(bool builtIn, int statement);
    // Both bases have a key(), so a bare call would be ambiguous; rows of either window go through
    // the built-in fixture's.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        BuiltIn::key(k, modifiers);
    }
    // The row's current line as the window draws it, in its coordinates.
    QRect currentLine(bool builtIn) const;
};

QWidget* TestRunView::open(bool builtIn, int statement) {
    if (builtIn) {
        if (!BuiltIn::openWindow({{4, 3, 5, 2, 2}}))
            return nullptr;
        // Statement 0 leaves the window as it opened.
        if (statement > 0)
            BuiltIn::stepTo(statement);
        return BuiltIn::m_form.get();
    }
    if (!AnyProgram::openWindow(kSquares))
        return nullptr;
    if (statement > 0)
        AnyProgram::stepTo(statement);
    return AnyProgram::m_form.get();
}

QRect TestRunView::currentLine(bool builtIn) const {
    if (builtIn) {
        const TForm1& form = *BuiltIn::m_form;
        // The display's current line picks the label in codem, whose corner is then mapped into
        // the form's coordinates.
        const QLabel* line = form.codem[Narration::currentLine(form.demonstration().display())];
        return {line->mapTo(&form, QPoint(0, 0)), line->size()};
    }
    const ProgramWindow& window = *AnyProgram::m_form;
    const ProgramListing& listing = *window.listing();
    const QRect cursor = listing.cursorRect(
        QTextCursor(listing.document()->findBlockByNumber(listing.currentLine() - 1)));
    return {listing.viewport()->mapTo(&window, cursor.topLeft()), cursor.size()};
}

void TestRunView::partsOfEveryKindWhereTheWindowShowsThem() {
    QFETCH(bool, builtIn);
    QWidget* window = open(builtIn, 2);
    QVERIFY(window);
    const RunView* view = RunView::of(*window);
    QVERIFY(view);
    QSet<Kind> kinds;
    int buttons = 0;
    QRect line;
    for (const RunView::Part& part : view->watchedParts()) {
        QVERIFY2(!part.rect.isEmpty() && window->rect().contains(part.rect),
                 qPrintable(kindName(part.kind)));
        kinds << part.kind;
        buttons += part.kind == Kind::Button;
        if (part.kind == Kind::CurrentLine)
            line = part.rect;
    }
    for (Kind kind : {Kind::Cell, Kind::Scalar, Kind::CurrentLine, Kind::Screen, Kind::Button})
        QVERIFY2(kinds.contains(kind), qPrintable(kindName(kind)));
    QCOMPARE(buttons, 5);
    const QRect drawn = currentLine(builtIn);
    // Level with the line drawn: a cursor's rectangle is a pixel wide.
    const auto within = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    // Each centre must lie within the other's height, which rules out a neighbouring line. With a
    // top of 100 and a height of 18, rows 100 to 117 count, as QRect's bottom() is the last row
    // inside.
    QVERIFY2(within(drawn.center().y(), line) && within(line.center().y(), drawn),
             qPrintable(QStringLiteral("%1,%2 %3x%4 is not the line at %5,%6")
                            .arg(line.x())
                            .arg(line.y())
                            .arg(line.width())
                            .arg(line.height())
                            .arg(drawn.x())
                            .arg(drawn.y())));
}

void TestRunView::eachMoveIsSaidOnceInTheViewsWords() {
    QFETCH(bool, builtIn);
    QWidget* window = open(builtIn, 2);
    QVERIFY(window);
    const RunView& view = *RunView::of(*window);
    key(Qt::Key_Backspace);
    QVERIFY(view.announcement().startsWith(QStringLiteral("Back to statement 1: ")));
    QCOMPARE(window->findChild<QStatusBar*>("Announcer")->currentMessage(), view.announcement());
    QStringList said;
    for (const QWidget* notification : window->findChildren<QWidget*>("Announcement"))
        if (notification->isVisibleTo(window))
            said << notification->accessibleName();
    // Announcements hidden within the window are left out; the narration must stand in exactly one
    // of those shown.
    QCOMPARE(said.count(view.narration()), 1);
}

void TestRunView::aDisabledButtonGivesTheFocusToItsWindow() {
    QFETCH(bool, builtIn);
    QWidget* window = open(builtIn, 0);
    QVERIFY(window);
    auto* start = window->findChild<QPushButton*>("bbStart");
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // Space presses the button, which starts the run and so disables it. Left alone, Qt passes the
    // focus of a disabled widget on to the next in the tab order; here the window itself must get
    // it.
    key(Qt::Key_Space);
    QVERIFY(!start->isEnabled());
    QCOMPARE(QApplication::focusWidget(), window);
}

QTEST_MAIN(TestRunView)
#include "tst_runview.moc"
