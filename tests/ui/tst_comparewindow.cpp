#include "../demo/Fakes.h"
#include "Catalogue.h"
#include "CompareWindow.h"
#include "ComparisonModel.h"
#include "Counts.h"
#include "Unit1.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

class UniformRandom final : public Random {
public:
    int draw(int range) override {
        return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
    }

private:
    std::mt19937 m_engine{26};
};

pascal::Counts countsOf(const char* name, const std::vector<std::int32_t>& values) {
    QFile file(examples::find(QLatin1String(name))->path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto sized =
        pascal::withSize(file.readAll().toStdString(), static_cast<int>(values.size()));
    return pascal::measure(pascal::check(*sized).program, values).counts;
}

} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void choosesTwoToFive();
    void chosenArray();
    void randomArrays();
    void copyAndSave();
    void openedOnFirstUse();

private:
    void choose(std::initializer_list<const char*> names);
    QString cell(int row, int column) const;

    UniformRandom m_random;
    std::unique_ptr<CompareWindow> m_window;
    QTableView* m_table = nullptr;
};

void TestCompareWindow::init() {
    m_window = std::make_unique<CompareWindow>(m_random, FiveValues{5, 4, 3, 2, 2});
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_table = m_window->findChild<QTableView*>(QStringLiteral("compareTable"));
    QVERIFY(m_table);
    new QAbstractItemModelTester(
        m_table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_window.get());
}

void TestCompareWindow::cleanup() {
    m_window.reset();
}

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
    choose({"bubble_sort"});
    QVERIFY(!run->isEnabled());
    choose({});
    QVERIFY(!run->isEnabled());
    choose({"bubble_sort", "bubble_sort_flag", "selection_sort", "insertion_sort",
            "simplified_selection_sort"});
    QVERIFY(run->isEnabled());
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
    QCOMPARE(cell(0, ComparisonModel::Exchanges), QStringLiteral("9"));
    QCOMPARE(cell(1, ComparisonModel::Exchanges), QStringLiteral("0"));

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
    QCOMPARE(m_table->model()->rowCount(), 3 + 2);
    const QStringList arrays{"random (mean)", "best case", "worst case", "random (mean)",
                             "best case"};
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(cell(row, ComparisonModel::Array), arrays[row]);
        QCOMPARE(cell(row, ComparisonModel::Size), QStringLiteral("12"));
    }
    // Both compare every pair once whatever the array; bubble sort exchanges every pair of 12..1.
    QCOMPARE(cell(0, ComparisonModel::Comparisons), QStringLiteral("66.0"));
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
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Program\tSize\tArray\tStatements\tComparisons\tAssignments "
                                      "to cells\tExchanges"));
    QVERIFY(lines[1].startsWith(QStringLiteral("Selection sort\t5\tthe chosen one\t")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(m_window->saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], QByteArray("program,size,array,statements,comparisons,cell_assignments,"
                                 "exchanges\r"));
    const pascal::Counts insertion = countsOf("insertion_sort", {5, 4, 3, 2, 2});
    QCOMPARE(rows[2], QByteArray("insertion_sort,5,given,") +
                          QByteArray::number(insertion.statements) + ',' +
                          QByteArray::number(insertion.comparisons) + ',' +
                          QByteArray::number(insertion.cellAssignments) + ",0\r");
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
    action->trigger();
    QCOMPARE(form.findChildren<CompareWindow*>().size(), 1);
}

QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
