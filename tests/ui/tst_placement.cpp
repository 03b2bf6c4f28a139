/*
 * Checks where side windows and dialogs open and whether their texts fit. Two data-driven tests
 * feed made-up scenes to sideWindowOrigin and compare its answer with an exhaustive search or an
 * exact expected point; the others open real windows and measure them. The made-up scenes reuse
 * the parts of a real main window, captured once in initTestCase and shifted by sceneAt, so that
 * capture has to come first. Tests on the built-in program's window get a fresh one from form(),
 * and cleanup destroys it and restores English.
 */
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "Language.h"
#include "ProgramController.h"
#include "Questions.h"
#include "Session.h"
#include "kit/ProgramListing.h"
#include "platform/Look.h"
#include "side/Placement.h"
#include "side/QuestionsWindow.h"
#include "side/TraceWindow.h"
#include "windows/ProgramWindow.h"
#include "windows/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

#include <memory>
#include <optional>

using language::Language;

// Test data columns keep their values by meta-type, so these types have to be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// The least a window of `size` can cover anywhere in the available area, found by trying every
// place: what the placement's shortcut through the edges must reach.
SideWindowCover leastCover(const SideWindowScene& scene, const QSize& size) {
    // Stays empty when the window is wider or taller than the available area, as no place is then
    // tried; the result is a default cover.
    std::optional<SideWindowCover> least;
    const QRect& room = scene.available;
    // QRect::bottom() is top + height - 1, hence the + 1. In an area of 1280 x 1024 a window of
    // 422 x 214 is tried at x from 0 to 858 and y from 0 to 810, nearly 700,000 places; a window
    // the size of the area gets exactly one.
    for (int y = room.top(); y + size.height() <= room.bottom() + 1; ++y)
        for (int x = room.left(); x + size.width() <= room.right() + 1; ++x) {
            // The first place is taken as it is; later ones replace it when they cover strictly
            // less, in the order that SideWindowCover's own comparison defines.
            const SideWindowCover cover = coverOf(scene, QRect(QPoint(x, y), size));
            if (!least || cover < *least)
                least = cover;
        }
    return least.value_or(SideWindowCover{});
}

// The text is read as a property, so labels and buttons need no separate casts; it is shortened to
// 40 characters for the failure message.
QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\" %3x%4 in %5")
        .arg(widget->metaObject()->className(), widget->property("text").toString().left(40))
        .arg(widget->width())
        .arg(widget->height())
        .arg(widget->window()->objectName());
}

// Labels and buttons whose text does not fit them: cut or elided on the screen.
QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns what lies in windows that are children of this one; the
        // window() test leaves those out. Hidden widgets are not judged, since nothing of them is
        // on the screen.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if ((!label || label->text().isEmpty()) && (!button || button->text().isEmpty()))
            continue;
        // Wrapped text must have the height it needs at its present width, and at least its
        // minimum width: a label that needs 48 px of height at 200 px of width is cut if it is
        // only 32 px high. Other text must have its full size hint in both directions.
        const bool fits = widget->hasHeightForWidth()
                              ? widget->heightForWidth(widget->width()) <= widget->height() &&
                                    widget->minimumSizeHint().width() <= widget->width()
                              : widget->sizeHint().width() <= widget->width() &&
                                    widget->sizeHint().height() <= widget->height();
        if (!fits)
            cut << describe(widget);
    }
    // Column headers hold their names.
    for (const QTableView* table : window.findChildren<QTableView*>()) {
        const QHeaderView* header = table->horizontalHeader();
        // The margin counts on both sides of the name: with a margin of 4 px, a name 60 px wide
        // needs a section of 68 px.
        const int margin =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            const QString name = table->model()->headerData(c, Qt::Horizontal).toString();
            if (header->fontMetrics().horizontalAdvance(name) + margin > header->sectionSize(c))
                cut << QStringLiteral("header \"%1\"").arg(name);
        }
    }
    return cut;
}

} // namespace

// Side windows and dialogs lie within the screen's available area at its size, whatever the
// language, with their texts whole; side windows keep clear of what the class watches in the main
// window when the screen has room for that. The screen's size is the test's: run at several.
class TestPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void leastCoverAnywhere_data();
    void leastCoverAnywhere();
    void preferredPlaces_data();
    void preferredPlaces();
    void windowsOnTheScreen_data();
    void windowsOnTheScreen();
    void questionsWindowFollowsItsTexts();
    void sideWindowsSpareAProgramWindowsParts_data();
    void sideWindowsSpareAProgramWindowsParts();

private:
    // Loads the language, replaces m_form with a new shown window and returns it. The reference is
    // valid until the next call or cleanup().
    TForm1& form(Language lang);
    // The main window's watched parts and frame, moved to have its frame at `origin`.
    SideWindowScene sceneAt(const QRect& available, const QPoint& origin) const;
    void stepToALongAnswer();

    // Declared before m_form, so that the generator whose address the form receives is destroyed
    // after the form.
    ScriptedRandom m_random;
    std::unique_ptr<TForm1> m_form;
    // The watched parts of a real main window in the place where it was captured; sceneAt copies
    // them from here and leaves this scene unchanged.
    SideWindowScene m_layout;
    // Top left corner of that window's client area at the moment of capture, the point from which
    // sceneAt measures its shift.
    QPoint m_client;
};

void TestPlacement::initTestCase() {
    applyLook(*qApp);
    // QFAIL returns from the lambda alone, so the failure is recorded against the running test
    // while the code that reported the error carries on.
    setErrorReporter([](const QString& text, const QString&) { QFAIL(qPrintable(text)); });
    // The real layout's parts, during a run at line 13, the current line of the table's scenes.
    TForm1& f = form(Language::English);
    // Dealt after form(), which clears m_random.values.
    m_random.deal({4, 3, 5, 2, 2});
    f.perform([](Session& s) {
        s.startClick();
        while (s.position() < 26)
            s.nextClick();
    });
    m_layout = sideWindowScene(f);
    m_client = f.geometry().topLeft();
    // Guards the capture: with parts missing, the scenes built from it would ask less of the
    // placement, and the later tests could pass for the wrong reason.
    QCOMPARE(m_layout.watched.size(), 15);
    QVERIFY(m_layout.others.isEmpty());
    m_form.reset();
}

void TestPlacement::cleanup() {
    m_form.reset();
    language::load(Language::English);
}

TForm1& TestPlacement::form(Language lang) {
    // The language is in place before the window is built. Values left from an earlier test are
    // dropped, so a caller deals its own numbers after this call.
    language::load(lang);
    m_random.values.clear();
    m_form = std::make_unique<TForm1>(nullptr, &m_random);
    m_form->show();
    // A warning and not a QVERIFY, which returns without a value and so cannot stand in a function
    // that returns a reference.
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qWarning("the window was not exposed");
    return *m_form;
}

SideWindowScene TestPlacement::sceneAt(const QRect& available, const QPoint& origin) const {
    // A frame of 1 px and a title of 24 px, as openbox draws.
    const QPoint by = origin + QPoint(1, 24) - m_client;
    SideWindowScene scene;
    scene.available = available;
    // The frame is built from the fixed client size and not from the captured window, so the
    // scenes don't depend on the borders that the running window manager draws.
    scene.main = QRect(origin, TForm1::kClientSize.grownBy(QMargins(1, 24, 1, 1)));
    for (const QRect& part : m_layout.watched)
        scene.watched << part.translated(by);
    return scene;
}

void TestPlacement::leastCoverAnywhere_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QList<QRect>>("others");
    // The main window centred, as it starts.
    const auto centred = [](QSize screen) {
        return QPoint((screen.width() - 804) / 2, (screen.height() - 659) / 2);
    };
    const QSize questions(422, 214);
    const QSize trace(902, 545);
    const QSize help(562, 625);
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        const QRect room(QPoint(0, 0), screen);
        const QByteArray size =
            QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height());
        QTest::newRow(size + " questions")
            << room << centred(screen) << questions << QList<QRect>();
        QTest::newRow(size + " trace") << room << centred(screen) << trace << QList<QRect>();
        QTest::newRow(size + " help") << room << centred(screen) << help << QList<QRect>();
        // The questions window already stands in the top right corner, so the placement also has
        // to weigh covering another side window.
        QTest::newRow(size + " trace after the questions")
            << room << centred(screen) << trace
            << QList<QRect>{QRect(QPoint(screen.width() - questions.width(), 0), questions)};
    }
    // The available area starts at y 32 here, which shows up a placement that takes the screen's
    // top to be 0.
    QTest::newRow("panel at the top, main moved left")
        << QRect(0, 32, 1280, 992) << QPoint(0, 40) << questions << QList<QRect>();
    // The same for the horizontal direction: the area starts at x 1920, so coordinates near 0 lie
    // outside it.
    QTest::newRow("second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QPoint(2100, 100) << questions << QList<QRect>();
    // One place is possible, 0,0, and the placement must return it although it covers the whole
    // main window.
    QTest::newRow("window as large as the screen")
        << QRect(0, 0, 1024, 768) << QPoint(110, 55) << QSize(1024, 768) << QList<QRect>();
}

void TestPlacement::leastCoverAnywhere() {
    QFETCH(QRect, available);
    QFETCH(QPoint, main);
    QFETCH(QSize, window);
    QFETCH(QList<QRect>, others);
    SideWindowScene scene = sceneAt(available, main);
    scene.others = others;
    const QPoint origin = sideWindowOrigin(scene, window);
    const QRect placed(origin, window);
    // Checked before the covers are compared: leastCover searches inside the area alone, and a
    // window partly outside it could cover less than any place found there.
    QVERIFY2(available.contains(placed),
             qPrintable(QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y())));
    const SideWindowCover least = leastCover(scene, window);
    const SideWindowCover cover = coverOf(scene, placed);
    // The covers are compared and not the places, because several places can tie for the least;
    // preferredPlaces settles which of them is wanted.
    QVERIFY2(cover == least, qPrintable(QStringLiteral("at %1,%2 covers %3 parts (%4 px), %5 px of "
                                                       "others, %6 px of the main window; least is "
                                                       "%7 (%8), %9, %10")
                                            .arg(origin.x())
                                            .arg(origin.y())
                                            .arg(cover.watched)
                                            .arg(cover.watchedArea)
                                            .arg(cover.othersArea)
                                            .arg(cover.mainArea)
                                            .arg(least.watched)
                                            .arg(least.watchedArea)
                                            .arg(least.othersArea)
                                            .arg(least.mainArea)));
}

void TestPlacement::preferredPlaces_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("main");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QPoint>("expected");
    // Each row expects one exact point, with a gap of 8 px to the main window. In the first row,
    // 558 + 804 + 8 = 1370, and the 422 px of the window end at 1792, inside 1920.
    const QSize questions(422, 214);
    // The main window's frame is 804 x 659.
    QTest::newRow("right of the main window, level with it")
        << QRect(0, 0, 1920, 1080) << QPoint(558, 210) << QList<QRect>() << QPoint(1370, 210);
    // On the right the window would start at 1912 and end at 2334, beyond 1920, so it goes to x
    // 670 on the left.
    QTest::newRow("left when the right has no room")
        << QRect(0, 0, 1920, 1080) << QPoint(1100, 210) << QList<QRect>()
        << QPoint(1100 - 8 - 422, 210);
    // The place from the first row is taken, so the window goes directly under the other one, at y
    // 424, without a gap.
    QTest::newRow("not over another side window")
        << QRect(0, 0, 1920, 1080) << QPoint(558, 210)
        << QList<QRect>{QRect(QPoint(1370, 210), questions)} << QPoint(1370, 210 + 214);
    // The right would end at 1472, beyond 1280, and the left would start at -192. Below there is
    // room from y 667 to 881, and x 858 sets the window flush with the screen's right edge.
    QTest::newRow("below when neither side has room")
        << QRect(0, 0, 1280, 1024) << QPoint(238, 0) << QList<QRect>()
        << QPoint(1280 - 422, 659 + 8);
}

void TestPlacement::preferredPlaces() {
    QFETCH(QRect, available);
    QFETCH(QPoint, main);
    QFETCH(QList<QRect>, others);
    QFETCH(QPoint, expected);
    SideWindowScene scene = sceneAt(available, main);
    scene.others = others;
    QCOMPARE(sideWindowOrigin(scene, QSize(422, 214)), expected);
}

void TestPlacement::stepToALongAnswer() {
    // Which line runs after a loop header of the sort: the longest answers, three of them.
    m_random.deal({4, 3, 5, 2, 2});
    m_form->perform([](Session& s) {
        s.startClick();
        // Takes one step before the first look at the prompt, then stops at the first question of
        // the wanted kind. The question is tested for presence first, as a step may have none.
        for (s.nextClick(); !s.ended(); s.nextClick()) {
            const Prompt prompt = promptOf(s);
            if (prompt.question && prompt.question->kind == QuestionKind::NextLine)
                break;
        }
    });
    // Reaching the end means that no such question came up. QVERIFY returns from this helper
    // alone, so the calling test goes on after the failure is recorded.
    QVERIFY(!m_form->session().ended());
}

void TestPlacement::windowsOnTheScreen_data() {
    QTest::addColumn<Language>("lang");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("side");
    // Action and window are object names, looked up with findChild under the main window. The last
    // column tells side windows, which must also spare the watched parts, from dialogs, which need
    // only fit the screen.
    for (const auto& [lang, code] :
         {std::pair{Language::English, "en"}, std::pair{Language::Russian, "ru"}}) {
        QTest::addRow("%s questions", code) << lang << "aQuestions"
                                            << "QuestionsWindow" << true;
        QTest::addRow("%s trace table", code) << lang << "aTraceTable"
                                              << "TraceWindow" << true;
        QTest::addRow("%s help", code) << lang << "aHelp"
                                       << "HelpWindow" << true;
        QTest::addRow("%s array dialog", code) << lang << "aChooseArray"
                                               << "ArrayDialog" << false;
        QTest::addRow("%s go to dialog", code) << lang << "aGoTo"
                                               << "GoToDialog" << false;
        QTest::addRow("%s about", code) << lang << "aAbout"
                                        << "AboutBox" << false;
    }
}

void TestPlacement::windowsOnTheScreen() {
    QFETCH(Language, lang);
    QFETCH(QString, action);
    QFETCH(QString, window);
    QFETCH(bool, side);
    TForm1& f = form(lang);
    stepToALongAnswer();
    // Taken before the window opens, so that the window under test is judged against what stood
    // there without it.
    const SideWindowScene before = sideWindowScene(f);
    auto* trigger = f.findChild<QAction*>(action);
    QVERIFY(trigger);
    // The trigger has to return while the window is open; a dialog that ran its own event loop
    // here would hold up the checks below.
    trigger->trigger();
    QWidget* opened = nullptr;
    // The window may appear only after events are processed, so the search is repeated until it is
    // found and visible.
    QTRY_VERIFY((opened = f.findChild<QWidget*>(window)) && opened->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QRect room = f.screen()->availableGeometry();
    QVERIFY2(room.contains(opened->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 beyond %6x%7")
                            .arg(window)
                            .arg(opened->frameGeometry().x())
                            .arg(opened->frameGeometry().y())
                            .arg(opened->frameGeometry().width())
                            .arg(opened->frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    const QStringList cut = cutTexts(*opened);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    if (side) {
        // The search uses the size of the opened frame, title and borders included. Just the
        // number of watched parts is compared, so places that differ in covered area or in other
        // respects are accepted.
        const SideWindowCover least = leastCover(before, opened->frameGeometry().size());
        QCOMPARE(coverOf(before, opened->frameGeometry()).watched, least.watched);
    }
}

// Answered, the Questions window shows its verdict in the place kept for it: nothing in it or under
// it moves. When the next statement runs it says what ran, takes the height of its texts and stays
// on the screen, with no empty band below them.
void TestPlacement::questionsWindowFollowsItsTexts() {
    TForm1& f = form(Language::Russian);
    stepToALongAnswer();
    f.findChild<QAction*>("aQuestions")->trigger();
    auto* questions = f.findChild<QWidget*>("QuestionsWindow");
    QVERIFY(questions && QTest::qWaitForWindowExposed(questions));
    // Moved as far down as the screen allows, as a teacher might.
    const QRect room = f.screen()->availableGeometry();
    // move() places the frame, so with an area ending at 1023 and a frame 214 px high, y is 810.
    // From here any growth downwards would leave the screen, which is what the later check needs.
    questions->move(questions->x(), room.bottom() + 1 - questions->frameGeometry().height());
    // A window manager may carry out the move later, so the position is awaited before it is
    // stored for comparison.
    QTRY_COMPARE(questions->frameGeometry().bottom(), room.bottom());
    const QRect unanswered = questions->frameGeometry();
    questions->findChild<QPushButton*>("answer2")->click();
    QVERIFY(!questions->findChild<QLabel*>("verdict")->text().isEmpty());
    // Compares position and size together: the verdict must neither resize the window nor shift
    // it.
    QCOMPARE(questions->frameGeometry(), unanswered);
    QStringList cut = cutTexts(*questions);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The step replaces the answered question, and here the window may change its height, unlike
    // after the answer.
    f.perform([](Session& s) { s.nextClick(); });
    QVERIFY(!questions->findChild<QLabel*>("previous")->text().isEmpty());
    QVERIFY(room.contains(questions->frameGeometry()));
    // The height must equal what the layout needs at the present width: more would leave an empty
    // band, less would cut the texts.
    QCOMPARE(questions->height(), questions->layout()->totalHeightForWidth(questions->width()));
    cut = cutTexts(*questions);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

namespace {

// Screen coordinates, the same ones that frameGeometry() uses, so parts and windows can be
// compared directly.
QRect globalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// Two arrays and two scalars, and lines enough to step through.
constexpr char kTwoArrays[] = "program Two;\n"
                              "var a: array[1..6] of integer;\n"
                              "    b: array[1..4] of integer;\n"
                              "    i, s: integer;\n"
                              "begin\n"
                              "  s := 0;\n"
                              "  for i := 1 to 6 do\n"
                              "    a[i] := i;\n"
                              "  for i := 1 to 4 do\n"
                              "    b[i] := a[i] + 1;\n"
                              "  writeln(s);\n"
                              "end.\n";

} // namespace

void TestPlacement::sideWindowsSpareAProgramWindowsParts_data() {
    QTest::addColumn<bool>("trace");
    QTest::newRow("questions") << false;
    QTest::newRow("trace table") << true;
}

// Over any program's window a side window keeps clear of what the class watches there as over the
// built-in one's: each array's cells, the scalars, the current line, the screen and the buttons,
// found from the widgets themselves here.
void TestPlacement::sideWindowsSpareAProgramWindowsParts() {
    QFETCH(bool, trace);
    // The checked program goes straight into a ProgramWindow, without m_form; the window is local
    // and closes when the test returns.
    ProgramWindow window(QStringLiteral("two.pas"), pascal::check(kTwoArrays), m_random);
    const QRect room = window.screen()->availableGeometry();
    // As large as the screen: a side window must cover some of it.
    window.setGeometry(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.controller()->start();
    // Just assigned, a cell of the first array is in view.
    while (window.controller()->position() < 5)
        window.controller()->next();
    // A line number of 0 would become block -1 in the lookup below, which finds no text block.
    QVERIFY(window.listing()->currentLine() > 0);

    // Built from the widgets and not by sideWindowScene, so a part which that function overlooked
    // would show up here as a difference.
    SideWindowScene truth;
    truth.available = room;
    truth.main = window.frameGeometry();
    // The value boxes lie in a scroll area, and what is scrolled out of its viewport is not on the
    // screen.
    const QRect view = globalRect(*window.findChild<QScrollArea*>("variables")->viewport());
    const auto boxes = [&](const QStringList& names) {
        // Starts as a null rectangle, which a union ignores, so a box outside the view adds
        // nothing. If all the boxes are outside, the result is empty and is removed further down.
        QRect all;
        for (const QString& name : names) {
            const QLabel* box = window.valueBox(name);
            // The lambda returns a rectangle, so QFAIL cannot be used in it; qFatal ends the whole
            // test program with the name of the box.
            if (!box)
                qFatal("no box %s", qPrintable(name));
            all |= globalRect(*box).intersected(view);
        }
        return all;
    };
    truth.watched << boxes({"a[1]", "a[2]", "a[3]", "a[4]", "a[5]", "a[6]"})
                  << boxes({"b[1]", "b[2]", "b[3]", "b[4]"}) << boxes({"i", "s"});
    const ProgramListing& listing = *window.listing();
    // Block numbers count from 0 and lines from 1. The cursor gives the line's top and height; the
    // width is the viewport's, as the whole line is watched.
    const QRect cursor = listing.cursorRect(
        QTextCursor(listing.document()->findBlockByNumber(listing.currentLine() - 1)));
    truth.watched << QRect(listing.viewport()->mapToGlobal(QPoint(0, cursor.top())),
                           QSize(listing.viewport()->width(), cursor.height()));
    truth.watched << globalRect(*window.findChild<QPlainTextEdit*>("screen"));
    for (const char* name : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"})
        truth.watched << globalRect(*window.findChild<QPushButton*>(name));
    // On a small screen the second array and the scalars may be scrolled out of view.
    QVERIFY(!truth.watched.first().isEmpty());
    // An empty part cannot be covered and would only be noise in the scene.
    truth.watched.removeIf([](const QRect& part) { return part.isEmpty(); });

    QWidget* opened = nullptr;
    // The two windows are opened by different routes, a direct call and the menu action, and
    // measured alike afterwards.
    if (trace) {
        window.showTrace();
        opened = window.trace();
    } else {
        window.questions()->action()->trigger();
        opened = window.questions()->window();
    }
    QVERIFY(opened && QTest::qWaitForWindowExposed(opened));
    const QRect frame = opened->frameGeometry();
    const SideWindowCover least = leastCover(truth, frame.size());
    const SideWindowCover cover = coverOf(truth, frame);
    // As in windowsOnTheScreen, it is the number of parts that must be the least possible, not
    // their covered area.
    QVERIFY2(cover.watched == least.watched,
             qPrintable(QStringLiteral("at %1,%2 %3x%4 it covers %5 parts, where %6 would do")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(cover.watched)
                            .arg(least.watched)));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
