/*
 * Drives a CompareWindow through its child widgets, found by object name, and checks its tables,
 * chart, clipboard text and saved CSV against counts taken straight from the pascal functions. A
 * comparison goes through choose, which ticks the programs, then compare(), which fills the first
 * table; turning to the chart's tab then starts the counting over sizes, which ends with the
 * sizesCounted signal. The random means can be compared exactly because the window and
 * expectedSizes draw from separate generators with the same seed, so both must make the same draws
 * in the same order. Each test starts from a new window and a reseeded generator.
 */
#include "../support/Fakes.h"
#include "Catalogue.h"
#include "Comparison.h"
#include "Counts.h"
#include "side/CompareWindow.h"
#include "side/ComparisonModel.h"
#include "side/SizesModel.h"
#include "windows/Unit1.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

namespace {

// Reads an example's source, gives it the size of `values`, checks it and measures one run on
// them. The name has to be one the catalogue knows, since the result of find is dereferenced at
// once. A file that cannot be opened yields zero-argument Counts, so the comparison in the calling
// test is what reports it.
pascal::Counts countsOf(const char* name, const std::vector<std::int32_t>& values) {
    QFile file(examples::find(QLatin1String(name))->path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The program's size is taken from the number of values, so the two cannot disagree:
    // chosenArray passes five values and gets a program for 5, randomArrays passes twelve and gets
    // one for 12.
    const auto sized =
        pascal::withSize(file.readAll().toStdString(), static_cast<int>(values.size()));
    return pascal::measure(pascal::check(*sized).program, values).counts;
}

// What the window's chart should show: compareSizes on the examples, named in the order the
// window lists them, with a generator seeded as the window's.
pascal::Comparison expectedSizes(std::initializer_list<const char*> names) {
    std::vector<pascal::Contender> programs;
    // The catalogue and compareSizes describe a case with different enums. Ascending and
    // descending carry over, and whatever else the catalogue names becomes None.
    const auto order = [](examples::Case c) {
        return c == examples::Case::Ascending    ? pascal::Contender::Order::Ascending
               : c == examples::Case::Descending ? pascal::Contender::Order::Descending
                                                 : pascal::Contender::Order::None;
    };
    for (const char* name : names) {
        const examples::Example* example = examples::find(QLatin1String(name));
        QFile file(example->path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The fields are filled by position: name, source, order of the best case, order of the
        // worst. Swapping the last two would exchange the dashed and dotted lines' figures without
        // a compile error.
        programs.push_back(
            {name, file.readAll().toStdString(), order(example->best), order(example->worst)});
    }
    // Made anew on each call, so a second call gives the same figures as the first instead of
    // carrying on from where the draws stopped.
    SeededDraws random(26);
    // Sizes run from 5 to 50 with both ends included, which makes 46 of them. The tests rely on
    // this when they take `row.size - 5` as an index and expect 46 rows.
    return pascal::compareSizes(programs, 5, 50, CompareWindow::kRandomArrays,
                                [&random](int range) { return random.draw(range); });
}

// The array's order has to match the items of the `compareCount` selector, because
// chartShowsTheCounts uses one number for both: 0 statements, 1 comparisons, 2 cell assignments, 3
// exchanges. Nothing checks the range, so `count` must stay within 0 to 3.
double countOf(const pascal::ComparisonRow& row, int count) {
    const double counts[] = {row.statements, row.comparisons, row.cellAssignments, row.exchanges};
    return counts[count];
}

// Gives the part of a line's name that follows the comma, as in "Selection sort, mean".
// Kind::Random has no branch of its own and gets "mean" from the last one.
const char* kindText(pascal::ComparisonRow::Kind kind) {
    return kind == pascal::ComparisonRow::Kind::Best    ? "best case"
           : kind == pascal::ComparisonRow::Kind::Worst ? "worst case"
                                                        : "mean";
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared, except init and cleanup,
// which it calls before and after each of them. A helper therefore belongs in the plain private
// section, or it would be run as a test.
class TestCompareWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choosesTwoToFive();
    void chosenArray();
    void randomArrays();
    void copyAndSave();
    void theTableSaysWhatWasLeftUnsorted();
    void openedOnFirstUse();
    void chartShowsTheCounts();
    void chartBendsForSquares();
    void chartKeysSortsByColourCasesByStroke();
    void sizesCopiedAndSaved();
    void worksWithoutTheChart();

private:
    void choose(std::initializer_list<const char*> names);
    // Compares `names` and shows the chart's tab, returning once its counts are in.
    bool countSizes(std::initializer_list<const char*> names);
    QLineSeries* series(const QString& name) const;
    QString cell(int row, int column) const;

    // Starts from the seed expectedSizes uses. The two numbers have to be changed together, or the
    // random means no longer agree.
    SeededDraws m_random{26};
    std::unique_ptr<CompareWindow> m_window;
    // The table belongs to the window, so this pointer is good for the window init made. A test
    // that puts another window in m_window has to look the table up again before using it.
    QTableView* m_table = nullptr;
};

void TestCompareWindow::init() {
    // Draws made by an earlier test would have moved the generator on, so it goes back to its seed
    // before the window is made. Without this the means would depend on which tests ran before.
    m_random = SeededDraws(26);
    // The values are the main window's array as far as this window knows. They are in descending
    // order with 2 twice, so equal cells are covered as well, and the tests repeat them as
    // literals when they work out what to expect.
    m_window = std::make_unique<CompareWindow>(m_random, FiveValues{5, 4, 3, 2, 2});
    m_window->show();
    m_window->activateWindow();
    // Key presses need an active window; copyAndSave sends Ctrl+C to the table and relies on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_table = m_window->findChild<QTableView*>(QStringLiteral("compareTable"));
    QVERIFY(m_table);
    // The tester stays connected to the model and checks its signals and indexes on every change
    // during the test, reporting a breach as a test failure. Its parent is the window, which
    // deletes it, so no pointer is kept.
    new QAbstractItemModelTester(
        m_table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_window.get());
}

void TestCompareWindow::cleanup() {
    m_window.reset();
}

// Ticks the named programs and unticks the others, so each call replaces the former choice instead
// of adding to it. Programs are matched by the identifier held in Qt::UserRole, not by the title
// shown. A name the list lacks is passed over silently, and the order of rows follows the list,
// not the argument.
void TestCompareWindow::choose(std::initializer_list<const char*> names) {
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("comparePrograms"));
    for (int i = 0; i < list->count(); ++i) {
        const QString name = list->item(i)->data(Qt::UserRole).toString();
        const bool chosen = std::any_of(names.begin(), names.end(), [&name](const char* n) {
            return name == QLatin1String(n);
        });
        list->item(i)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
}

QString TestCompareWindow::cell(int row, int column) const {
    return m_table->model()->index(row, column).data().toString();
}

// Only the sorting examples are offered, and Compare needs two to five of them.
void TestCompareWindow::choosesTwoToFive() {
    auto* list = m_window->findChild<QListWidget*>(QStringLiteral("comparePrograms"));
    auto* run = m_window->findChild<QPushButton*>(QStringLiteral("compareRun"));
    QCOMPARE(list->count(), 5);
    QVERIFY(run->isEnabled());
    // One program and then none are below the lower limit. The five ticked next are the whole
    // list, so the upper limit is reached but cannot be passed here.
    choose({"bubble_sort"});
    QVERIFY(!run->isEnabled());
    choose({});
    QVERIFY(!run->isEnabled());
    choose({"bubble_sort", "bubble_sort_flag", "selection_sort", "insertion_sort",
            "simplified_selection_sort"});
    QVERIFY(run->isEnabled());
    // Ticking programs gives nothing to copy; no comparison has been made in this test.
    QVERIFY(!m_window->findChild<QPushButton*>(QStringLiteral("compareCopy"))->isEnabled());
}

// On the main window's array, one row a sort, the counts those of the counts unit.
void TestCompareWindow::chosenArray() {
    QVERIFY(m_window->findChild<QRadioButton*>(QStringLiteral("compareOnChosen"))->isChecked());
    choose({"bubble_sort", "insertion_sort"});
    QVERIFY(m_window->compare());
    QCOMPARE(m_table->model()->rowCount(), 2);
    const std::vector<std::int32_t> values{5, 4, 3, 2, 2};
    const char* names[] = {"bubble_sort", "insertion_sort"};
    for (int row = 0; row < 2; ++row) {
        // The expected figures come from a run of the same program outside the window, so a change
        // to an example's source changes both sides and the test still holds.
        const pascal::Counts expected = countsOf(names[row], values);
        QCOMPARE(cell(row, ComparisonModel::Program),
                 examples::find(QLatin1String(names[row]))->titleText());
        QCOMPARE(cell(row, ComparisonModel::Size), QStringLiteral("5"));
        QCOMPARE(cell(row, ComparisonModel::Statements), QString::number(expected.statements));
        QCOMPARE(cell(row, ComparisonModel::Comparisons), QString::number(expected.comparisons));
        QCOMPARE(cell(row, ComparisonModel::Assignments),
                 QString::number(expected.cellAssignments));
        QCOMPARE(cell(row, ComparisonModel::Exchanges), QString::number(expected.exchanges));
    }
    // These literals do not go through measure, so they would catch a miscount that the loop
    // above, having it on both sides, would let pass. Nine is the number of pairs out of order in
    // 5, 4, 3, 2, 2: four with the 5, three with the 4, two with the 3, and none between the equal
    // 2s.
    QCOMPARE(cell(0, ComparisonModel::Exchanges), QStringLiteral("9"));
    QCOMPARE(cell(1, ComparisonModel::Exchanges), QStringLiteral("0"));
    QCOMPARE(cell(0, ComparisonModel::Sorted), QStringLiteral("yes"));
    QCOMPARE(cell(1, ComparisonModel::Sorted), QStringLiteral("yes"));

    // Taking the array away must disable its button and also move the selection to random arrays,
    // or the window would be left set to a source it no longer has.
    m_window->setChosenArray(std::nullopt);
    QVERIFY(!m_window->findChild<QRadioButton*>(QStringLiteral("compareOnChosen"))->isEnabled());
    QVERIFY(m_window->findChild<QRadioButton*>(QStringLiteral("compareOnRandom"))->isChecked());
}

// Random arrays of one size: the mean, then the best and worst case the catalogue names.
void TestCompareWindow::randomArrays() {
    m_window->findChild<QRadioButton*>(QStringLiteral("compareOnRandom"))->setChecked(true);
    m_window->findChild<QSpinBox*>(QStringLiteral("compareSize"))->setValue(12);
    choose({"bubble_sort", "selection_sort"});
    QVERIFY(m_window->compare());
    // Three rows for bubble sort and two for selection sort, which gets no worst-case row. This is
    // why the row numbers below count on from 3 for the second program.
    QCOMPARE(m_table->model()->rowCount(), 3 + 2);
    const QStringList arrays{"random (mean)", "best case", "worst case", "random (mean)",
                             "best case"};
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(cell(row, ComparisonModel::Array), arrays[row]);
        QCOMPARE(cell(row, ComparisonModel::Size), QStringLiteral("12"));
    }
    // Both compare every pair once whatever the array; bubble sort exchanges every pair of 12..1.
    QCOMPARE(cell(0, ComparisonModel::Comparisons), QStringLiteral("66.0"));
    // Row 2 is bubble sort's worst case and row 4 selection sort's best. With 12 distinct values
    // in descending order, 12 * 11 / 2 = 66 pairs are out of order. These cases show whole
    // numbers, while the mean in row 0 keeps one decimal.
    QCOMPARE(cell(2, ComparisonModel::Exchanges), QStringLiteral("66"));
    QCOMPARE(cell(4, ComparisonModel::Exchanges), QStringLiteral("0"));
    const pascal::Counts worst = countsOf("bubble_sort", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    QCOMPARE(cell(2, ComparisonModel::Statements), QString::number(worst.statements));
}

// Copy gives the table as shown, tab-separated; the CSV saved is --compare's.
void TestCompareWindow::copyAndSave() {
    choose({"selection_sort", "insertion_sort"});
    QVERIFY(m_window->compare());
    QTest::keyClick(m_table, Qt::Key_C, Qt::ControlModifier);
    // SkipEmptyParts drops the empty piece after a final line end, leaving the heading and two
    // rows.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Program\tSize\tArray\tStatements\tComparisons\tAssignments "
                                      "to cells\tExchanges\tSorted"));
    QVERIFY(lines[1].startsWith(QStringLiteral("Selection sort\t5\tthe chosen one\t")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(m_window->saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    // Nothing is skipped in this split, so the fourth piece is the empty one after the last line
    // end. The lines end in a carriage return and a line feed; the split takes the line feed,
    // which is why the expected rows finish in \r.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], QByteArray("program,size,array,statements,comparisons,cell_assignments,"
                                 "exchanges,sorted\r"));
    const pascal::Counts insertion = countsOf("insertion_sort", {5, 4, 3, 2, 2});
    // Insertion sort is in rows[2], after the heading and selection sort, as in the list. The file
    // uses the program's identifier and "given" where the table shows a title and "the chosen
    // one".
    QCOMPARE(rows[2], QByteArray("insertion_sort,5,given,") +
                          QByteArray::number(insertion.statements) + ',' +
                          QByteArray::number(insertion.comparisons) + ',' +
                          QByteArray::number(insertion.cellAssignments) + ",0,yes\r");
}

// A program that leaves its array unsorted is counted like the sorts, and its row says so.
void TestCompareWindow::theTableSaysWhatWasLeftUnsorted() {
    // The window's list offers sorts alone, so "reverse" cannot be ticked there. The test calls
    // compareOn itself and puts the rows in a model of its own. Both orders are left at their
    // defaults, since a comparison on one given array has no best or worst case.
    std::vector<pascal::Contender> programs;
    for (const char* name : {"reverse", "insertion_sort"}) {
        QFile file(examples::find(QLatin1String(name))->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        programs.push_back({name, file.readAll().toStdString()});
    }
    // The array must not be in descending order, or reversing it would sort it. Reversed, this one
    // is 4, 5, 2, 1, 3, which is still out of order.
    const pascal::Comparison comparison = pascal::compareOn(programs, {3, 1, 2, 5, 4});
    QVERIFY(!comparison.failure);
    ComparisonModel model;
    model.setRows(comparison.rows);
    QCOMPARE(model.headerData(ComparisonModel::Sorted, Qt::Horizontal).toString(),
             QStringLiteral("Sorted"));
    QCOMPARE(model.index(0, ComparisonModel::Sorted).data().toString(), QStringLiteral("no"));
    QCOMPARE(model.index(1, ComparisonModel::Sorted).data().toString(), QStringLiteral("yes"));
    // Piece 0 is the heading, so piece 1 is the row for "reverse". Sorted is the last column,
    // hence the check on the end of the line.
    QVERIFY(model.tabSeparated().split(u'\n').value(1).endsWith(QStringLiteral("\tno")));
}

// Ctrl+K's action makes the window only when it is first asked for.
void TestCompareWindow::openedOnFirstUse() {
    ScriptedRandom random;
    TForm1 form(nullptr, &random);
    QVERIFY(!form.findChild<CompareWindow*>());
    auto* action = form.findChild<QAction*>(QStringLiteral("aCompare"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    action->trigger();
    auto* window = form.findChild<CompareWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The second trigger has to show the window already made; a new one each time would leave two
    // CompareWindow children under the form.
    action->trigger();
    QCOMPARE(form.findChildren<CompareWindow*>().size(), 1);
}

// Returns false when the comparison itself fails or when the counts have not arrived within 60
// seconds, so callers wrap it in QVERIFY.
bool TestCompareWindow::countSizes(std::initializer_list<const char*> names) {
    choose(names);
    if (!m_window->compare())
        return false;
    // The spy has to exist before the tab is changed, since that change starts the counting and a
    // signal sent earlier would go unrecorded. The wait keeps the event loop running meanwhile.
    QSignalSpy counted(m_window.get(), &CompareWindow::sizesCounted);
    m_window->findChild<QTabWidget*>(QStringLiteral("compareTabs"))->setCurrentIndex(1);
    return counted.wait(60000);
}

// Finds a line by its full name, such as "Bubble sort, mean", and returns null when no line has
// it. It needs the chart view, so it is of no use in a window made without the chart.
QLineSeries* TestCompareWindow::series(const QString& name) const {
    auto* view = m_window->findChild<QChartView*>(QStringLiteral("compareChart"));
    for (QAbstractSeries* s : view->chart()->series())
        if (s->name() == name)
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

// For each count the selector offers, a line for each sort's mean and each of its best and
// worst cases (dashed, dotted) holds compareSizes' numbers at every size, and the table form
// the same numbers.
void TestCompareWindow::chartShowsTheCounts() {
    auto* sizes = m_window->findChild<QTableView*>(QStringLiteral("compareSizesTable"));
    QVERIFY(sizes);
    new QAbstractItemModelTester(
        sizes->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_window.get());
    QVERIFY(countSizes({"bubble_sort_flag", "selection_sort"}));
    const pascal::Comparison expected = expectedSizes({"bubble_sort_flag", "selection_sort"});
    QVERIFY(!expected.failure);
    // For each of the 46 sizes, three rows for bubble sort with its flag and two for selection
    // sort: 230 in all. The same five kinds of row become the chart's five lines.
    QCOMPARE(expected.rows.size(), std::size_t{46 * (3 + 2)});
    auto* view = m_window->findChild<QChartView*>(QStringLiteral("compareChart"));
    QVERIFY(view);
    QCOMPARE(view->chart()->series().size(), 5);
    auto* selector = m_window->findChild<QComboBox*>(QStringLiteral("compareCount"));
    QCOMPARE(selector->count(), 4);
    QAbstractItemModel* table = sizes->model();
    for (int count = 0; count < 4; ++count) {
        selector->setCurrentIndex(count);
        // The axis is looked up again after each change of count, so the test does not depend on
        // whether the window keeps the old axis or puts in a new one.
        const auto* y = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y);
        QCOMPARE(y->titleText(), selector->itemText(count));
        QCOMPARE(table->rowCount(), 46);
        QCOMPARE(table->columnCount(), 1 + 5);
        for (const pascal::ComparisonRow& row : expected.rows) {
            const QString name = QStringLiteral("%1, %2").arg(
                examples::find(QString::fromStdString(row.program))->titleText(),
                QLatin1String(kindText(row.kind)));
            QLineSeries* line = series(name);
            QVERIFY2(line, qPrintable(name));
            QCOMPARE(line->count(), 46);
            // Points start at size 5 and go up by one, so size 12 is at index 7. The check on x
            // right after it would show a gap or another starting size.
            const QPointF point = line->at(row.size - 5);
            QCOMPARE(point.x(), qreal(row.size));
            QCOMPARE(point.y(), countOf(row, count));
            // The column is found by its heading, which leaves the order of columns free. The
            // search starts at 1 because column 0 holds the size.
            int column = 1;
            while (column < table->columnCount() &&
                   table->headerData(column, Qt::Horizontal).toString() != name)
                ++column;
            QVERIFY2(column < table->columnCount(), qPrintable(name));
            QCOMPARE(table->index(row.size - 5, 0).data().toString(), QString::number(row.size));
            // ValueRole gives the number itself, so the comparison does not depend on how the
            // cell's text is rounded.
            QCOMPARE(table->index(row.size - 5, column).data(SizesModel::ValueRole).toDouble(),
                     countOf(row, count));
            QCOMPARE(line->pen().style(),
                     row.kind == pascal::ComparisonRow::Kind::Random ? Qt::SolidLine
                     : row.kind == pascal::ComparisonRow::Kind::Best ? Qt::DashLine
                                                                     : Qt::DotLine);
        }
    }
}

// Selection sort's comparisons grow as n(n - 1)/2, a bend; bubble sort with its flag compares
// n - 1 times on a sorted array, a straight line.
void TestCompareWindow::chartBendsForSquares() {
    QVERIFY(countSizes({"bubble_sort_flag", "selection_sort"}));
    m_window->findChild<QComboBox*>(QStringLiteral("compareCount"))
        ->setCurrentIndex(SizesModel::Comparisons);
    QLineSeries* squares = series(QStringLiteral("Selection sort, mean"));
    QLineSeries* straight = series(QStringLiteral("Bubble sort that stops early, best case"));
    QVERIFY(squares && straight);
    // The second difference needs a point on either side, so the loop leaves out the first and the
    // last.
    for (int i = 1; i + 1 < squares->count(); ++i) {
        const auto n = squares->at(i).x();
        // At sizes 5, 6 and 7 selection sort makes 10, 15 and 21 comparisons, and 21 - 2 * 15 + 10
        // = 1. The other line has 4, 5 and 6, and 6 - 2 * 5 + 4 = 0.
        QCOMPARE(squares->at(i).y(), n * (n - 1) / 2);
        QCOMPARE(straight->at(i).y(), n - 1);
        QCOMPARE(squares->at(i + 1).y() - 2 * squares->at(i).y() + squares->at(i - 1).y(), 1.0);
        QCOMPARE(straight->at(i + 1).y() - 2 * straight->at(i).y() + straight->at(i - 1).y(), 0.0);
    }
}

// One colour for each sort and a stroke for each case; the key under the chart names them all
// whole on a projector's 800 x 600, and says which lines lie over one another.
void TestCompareWindow::chartKeysSortsByColourCasesByStroke() {
    QVERIFY(countSizes({"bubble_sort", "selection_sort", "insertion_sort"}));
    m_window->findChild<QComboBox*>(QStringLiteral("compareCount"))
        ->setCurrentIndex(SizesModel::Comparisons);
    auto* view = m_window->findChild<QChartView*>(QStringLiteral("compareChart"));
    QVERIFY(!view->chart()->legend()->isVisible());
    QMap<QString, QSet<QRgb>> colours;
    for (QAbstractSeries* s : view->chart()->series()) {
        // Keeps what stands before the first ", ", so "Bubble sort, mean" and "Bubble sort, best
        // case" go under one key. A title must therefore not contain a comma and a space itself.
        const QString title = s->name().section(QStringLiteral(", "), 0, 0);
        colours[title] << qobject_cast<QLineSeries*>(s)->pen().color().rgb();
    }
    QCOMPARE(colours.size(), 3);
    QSet<QRgb> all;
    for (const QSet<QRgb>& ofSort : std::as_const(colours)) {
        // One colour within a sort is half of the rule. The union checked after the loop is the
        // other half: two sorts sharing a colour would leave fewer than three in it.
        QCOMPARE(ofSort.size(), 1);
        all += ofSort;
    }
    QCOMPARE(all.size(), 3);
    // Bubble and selection sort compare every pair whatever the array: their lines coincide, the
    // one beneath drawn wider.
    QLineSeries* bubble = series(QStringLiteral("Bubble sort, mean"));
    QLineSeries* selection = series(QStringLiteral("Selection sort, mean"));
    QVERIFY(bubble->pen().widthF() > selection->pen().widthF());

    m_window->resize(800 - 8, 600 - 40);
    m_window->findChild<QTabWidget*>(QStringLiteral("compareTabs"))->setCurrentIndex(1);
    // The resize reaches the layout through events, so they are handled before any height or
    // position is read.
    QCoreApplication::processEvents();
    auto* key = m_window->findChild<QLabel*>(QStringLiteral("compareChartKey"));
    QVERIFY(key && key->isVisible());
    const QString said = key->accessibleName();
    for (const QString& words : {QStringLiteral("Bubble sort"), QStringLiteral("Selection sort"),
                                 QStringLiteral("Insertion sort"), QStringLiteral("mean"),
                                 QStringLiteral("best case"), QStringLiteral("worst case")})
        QVERIFY2(said.contains(words), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("over one another: Bubble sort, mean; ")) &&
                 said.contains(QStringLiteral("Selection sort, mean")),
             qPrintable(said));
    // A wrapped label needs more height as it gets narrower. Were it lower than heightForWidth
    // asks at its present width, the last lines of the key would be cut off.
    QVERIFY(key->height() >= key->heightForWidth(key->width()));
    // The label's rectangle is carried over to the window's coordinates, because its own position
    // is relative to its parent and could not be compared with the window's rect().
    const QRect inWindow(key->mapTo(m_window.get(), QPoint(0, 0)), key->size());
    QVERIFY(m_window->rect().contains(inWindow));
    // The key takes its height from the same tab as the chart, so this keeps a long key from
    // squeezing the chart to a strip.
    QVERIFY(view->height() > 150);
}

// On the chart's tabs Copy and Save take the counts over sizes: the table shown, and the CSV
// selsort --compare --sizes writes.
void TestCompareWindow::sizesCopiedAndSaved() {
    QVERIFY(countSizes({"bubble_sort", "insertion_sort"}));
    // Tab 1 is the chart and tab 2 the same counts as a table. The counts were made when
    // countSizes showed tab 1, and Copy is expected to be enabled at once.
    m_window->findChild<QTabWidget*>(QStringLiteral("compareTabs"))->setCurrentIndex(2);
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("compareCopy"))->isEnabled());
    m_window->copy();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 46);
    QCOMPARE(lines[0], QStringLiteral("Size\tBubble sort, mean\tBubble sort, best case\t"
                                      "Bubble sort, worst case\tInsertion sort, mean\t"
                                      "Insertion sort, best case\tInsertion sort, worst case"));
    QVERIFY2(lines[46].startsWith(QStringLiteral("50\t")), qPrintable(lines[46]));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sizes.csv"));
    QVERIFY(m_window->saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is compared, means included. The window must not have drawn from its
    // generator before counting the sizes, or its random arrays could differ from those of
    // expectedSizes.
    QCOMPARE(file.readAll().toStdString(),
             pascal::comparisonCsv(expectedSizes({"bubble_sort", "insertion_sort"}).rows));
}

// Without its library the chart's tab says why, and the table form still has every number.
void TestCompareWindow::worksWithoutTheChart() {
    // The variable is set before the window is made and taken away straight after, so the test
    // relies on its being read during construction. Leaving it set would also affect windows made
    // by later tests.
    qputenv("SELSORT_CHART_LIBRARY", "/nonexistent/libselsort_chart.so");
    m_window = std::make_unique<CompareWindow>(m_random, FiveValues{5, 4, 3, 2, 2});
    qunsetenv("SELSORT_CHART_LIBRARY");
    QVERIFY(!m_window->findChild<QChartView*>());
    auto* message = m_window->findChild<QLabel*>(QStringLiteral("compareChartMissing"));
    QVERIFY(message);
    QVERIFY(message->text().contains(QStringLiteral("Chart as a table")));
    // The wait for sizesCounted must succeed here too: the counting may not depend on there being
    // a chart to draw.
    QVERIFY(countSizes({"selection_sort", "insertion_sort"}));
    // One column for the size, two for selection sort and three for insertion sort.
    QCOMPARE(m_window->findChild<QTableView*>(QStringLiteral("compareSizesTable"))
                 ->model()
                 ->columnCount(),
             1 + 2 + 3);
}

// The macro supplies main with a QApplication. The .moc include after it is needed because a class
// with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
