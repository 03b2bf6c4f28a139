/*
 * Builds the window in which two to five sorts are compared, and runs the counting behind it.
 * compare reads the ticked programs, counts them on this thread and fills the table; it then keeps
 * them in m_compared and marks the sizes stale. countSizes counts those same programs over the
 * whole range of sizes on a worker thread, but only once a chart tab is showing, and sizesDone
 * puts the result into the model that the chart and its table share. Copy and Save act on
 * whichever model the current tab shows.
 */
#include "side/CompareWindow.h"

#include "Catalogue.h"
#include "Comparison.h"
#include "ErrorReport.h"
#include "Ports.h"
#include "SafeWrite.h"
#include "kit/WindowAction.h"
#include "platform/Clipboard.h"
#include "plugins/CompareChart.h"
#include "side/ComparisonModel.h"
#include "side/SizesModel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Three names, within the two to five that updateButtons asks for, so Compare can be pressed at
// once if the catalogue has them.
constexpr const char* kFirstChosen[] = {"bubble_sort", "selection_sort", "insertion_sort"};

QString valuesOf(const FiveValues& values) {
    QStringList parts;
    for (const int v : values)
        parts << QString::number(v);
    return parts.join(u' ');
}

} // namespace

CompareWindow::CompareWindow(Random& random, std::optional<FiveValues> chosen, QWidget* parent)
    : QWidget(parent, Qt::Window), m_random(random) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare sorts"));
    m_model = new ComparisonModel(this);
    m_sizes = new SizesModel(this);

    auto* programsLabel = new QLabel(tr("&Sorts to compare (two to five):"), this);
    m_programs = new QListWidget(this);
    m_programs->setObjectName(QStringLiteral("comparePrograms"));
    m_programs->setAccessibleName(tr("Sorts to compare"));
    programsLabel->setBuddy(m_programs);
    for (const examples::Example& e : examples::catalogue()) {
        if (!e.sorts)
            continue;
        auto* item = new QListWidgetItem(e.titleText(), m_programs);
        // The title is for reading; chosenPrograms takes the name from here to look the example up
        // again.
        item->setData(Qt::UserRole, QString::fromLatin1(e.name));
        item->setToolTip(e.descriptionText());
        // Without ItemIsSelectable a row can be ticked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool first =
            std::any_of(std::begin(kFirstChosen), std::end(kFirstChosen),
                        [&e](const char* name) { return qstrcmp(name, e.name) == 0; });
        item->setCheckState(first ? Qt::Checked : Qt::Unchecked);
    }
    m_programs->setMaximumHeight(m_programs->sizeHintForRow(0) * (m_programs->count() + 1));

    m_onChosen = new QRadioButton(this);
    m_onChosen->setObjectName(QStringLiteral("compareOnChosen"));
    m_onRandom = new QRadioButton(tr("&Random arrays of size"), this);
    m_onRandom->setObjectName(QStringLiteral("compareOnRandom"));
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("compareSize"));
    m_size->setRange(5, 50);
    m_size->setValue(10);
    m_size->setAccessibleName(tr("Size of the random arrays"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_onRandom);
    sizeRow->addWidget(m_size);
    sizeRow->addWidget(new QLabel(tr("(the mean of %1 arrays)").arg(kRandomArrays), this));
    sizeRow->addStretch();

    m_compare = new QPushButton(tr("C&ompare"), this);
    m_compare->setObjectName(QStringLiteral("compareRun"));
    m_compare->setDefault(true);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_table->setAccessibleName(tr("Counts of each sort"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* countLabel = new QLabel(tr("Cou&nt in the chart:"), this);
    m_count = new QComboBox(this);
    m_count->setObjectName(QStringLiteral("compareCount"));
    m_count->setAccessibleName(tr("Count in the chart"));
    countLabel->setBuddy(m_count);
    // Added in the order of the enum, so that an entry's index is its Count and can be cast back
    // below.
    for (int c = 0; c < SizesModel::Counts; ++c)
        m_count->addItem(SizesModel::countName(static_cast<SizesModel::Count>(c)));
    // Set before currentIndexChanged is connected, so this does not come back to the model as a
    // change.
    m_count->setCurrentIndex(m_sizes->count());
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(m_count);
    auto* against = new QLabel(tr("against the size, %1 to %2, each the mean of %3 random arrays, "
                                  "and the best and worst case")
                                   .arg(kFirstSize)
                                   .arg(kLastSize)
                                   .arg(kRandomArrays),
                               this);
    // Longer in Russian: wrapped rather than widening the window.
    against->setWordWrap(true);
    countRow->addWidget(against, 1);

    QString missing;
    // Whether the library loads or not, m_chart ends up as a widget, so the tab is there either
    // way and showsSizes works the same.
    m_chart = loadCompareChart(m_sizes, this, &missing);
    if (m_chart) {
        m_chart->setAccessibleName(tr("Chart of the count against the size"));
        m_chart->setAccessibleDescription(tr("Its numbers are in the tab Chart as a table."));
    } else {
        auto* message = new QLabel(tr("The chart cannot be drawn: %1. Its numbers are in the tab "
                                      "Chart as a table.")
                                       .arg(missing),
                                   this);
        message->setObjectName(QStringLiteral("compareChartMissing"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        m_chart = message;
    }
    m_sizesTable = new QTableView(this);
    m_sizesTable->setObjectName(QStringLiteral("compareSizesTable"));
    m_sizesTable->setAccessibleName(tr("The chart's numbers: a row for each size"));
    m_sizesTable->setModel(m_sizes);
    m_sizesTable->verticalHeader()->hide();
    m_sizesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("compareTabs"));
    m_tabs->addTab(m_table, tr("&Table"));
    m_tabs->addTab(m_chart, tr("C&hart"));
    m_tabs->addTab(m_sizesTable, tr("Chart as a ta&ble"));

    m_copy = new QPushButton(tr("&Copy"), this);
    m_copy->setObjectName(QStringLiteral("compareCopy"));
    m_save = new QPushButton(tr("Save as CS&V…"), this);
    m_save->setObjectName(QStringLiteral("compareSave"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("compareStatus"));
    m_status->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_compare);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programsLabel);
    layout->addWidget(m_programs);
    layout->addWidget(m_onChosen);
    layout->addLayout(sizeRow);
    layout->addLayout(buttons);
    layout->addLayout(countRow);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_status);

    QAction* copyAction = addWindowAction(*this, this, "aCopyComparison", m_copy->text(),
                                          QKeySequence::keyBindings(QKeySequence::Copy));
    QAction* saveAction = addWindowAction(*this, this, "aSaveComparison", m_save->text(),
                                          QKeySequence::keyBindings(QKeySequence::Save));
    connect(copyAction, &QAction::triggered, this, &CompareWindow::copy);
    connect(saveAction, &QAction::triggered, this, &CompareWindow::saveAs);
    connect(m_copy, &QPushButton::clicked, this, &CompareWindow::copy);
    connect(m_save, &QPushButton::clicked, this, &CompareWindow::saveAs);
    connect(m_compare, &QPushButton::clicked, this, [this] { compare(); });
    connect(m_programs, &QListWidget::itemChanged, this, &CompareWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CompareWindow::updateButtons);
    connect(m_sizes, &QAbstractItemModel::modelReset, this, &CompareWindow::updateButtons);
    connect(m_count, &QComboBox::currentIndexChanged, this,
            [this](int count) { m_sizes->setCount(static_cast<SizesModel::Count>(count)); });
    // Opening either chart tab is what starts the count over sizes; countSizes returns at once
    // when nothing is stale.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        updateButtons();
        if (showsSizes())
            countSizes();
    });
    // Comes after the widgets are made, as it calls updateButtons, which reads the tabs, models
    // and buttons above.
    setChosenArray(chosen);
    resize(900, 640);
}

// Destroying a QThread that still runs is fatal, so this waits for the count to end, however long
// it takes. The finished handler has this window as its context and is not called once the window
// is gone.
CompareWindow::~CompareWindow() {
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

bool CompareWindow::showsSizes() const {
    return m_tabs->currentWidget() != m_table;
}

// With an array given, the choice moves to it each time, even if random arrays were picked;
// without one the button is disabled and random arrays are chosen. The two buttons exclude each
// other as children of one parent.
void CompareWindow::setChosenArray(std::optional<FiveValues> chosen) {
    m_chosen = chosen;
    m_onChosen->setText(chosen
                            ? tr("The array &chosen in the main window: %1").arg(valuesOf(*chosen))
                            : tr("The array &chosen in the main window: none is chosen"));
    m_onChosen->setEnabled(chosen.has_value());
    (chosen ? m_onChosen : m_onRandom)->setChecked(true);
    updateButtons();
}

// In the order of the list, not the order of ticking.
QStringList CompareWindow::chosenPrograms() const {
    QStringList names;
    for (int i = 0; i < m_programs->count(); ++i)
        if (m_programs->item(i)->checkState() == Qt::Checked)
            names << m_programs->item(i)->data(Qt::UserRole).toString();
    return names;
}

// Has to run after each tick, tab change and model reset: the tabs have rows of their own, so Copy
// and Save may be enabled on one and disabled on another.
void CompareWindow::updateButtons() {
    const auto count = chosenPrograms().size();
    m_compare->setEnabled(count >= 2 && count <= 5);
    const bool shown = showsSizes() ? !m_sizes->rows().empty() : !m_model->rows().empty();
    m_copy->setEnabled(shown);
    m_save->setEnabled(shown);
}

// Returns false at the first file that cannot be read or when a program fails; the table,
// m_compared and the sizes then stay as they were. The counting blocks this thread until it is
// done.
bool CompareWindow::compare() {
    std::vector<pascal::Contender> programs;
    for (const QString& name : chosenPrograms()) {
        const examples::Example* example = examples::find(name);
        QFile file(example->path());
        if (!file.open(QIODevice::ReadOnly)) {
            m_status->setText(tr("The example %1 cannot be read: %2")
                                  .arg(example->titleText(), file.errorString()));
            return false;
        }
        const auto order = [](examples::Case c) {
            return c == examples::Case::Ascending    ? pascal::Contender::Order::Ascending
                   : c == examples::Case::Descending ? pascal::Contender::Order::Descending
                                                     : pascal::Contender::Order::None;
        };
        programs.push_back({name.toStdString(), file.readAll().toStdString(), order(example->best),
                            order(example->worst)});
    }
    pascal::Comparison comparison;
    // The random branch asks for a single size as a range with equal ends, 10 to 10 when the box
    // says 10.
    if (m_onChosen->isChecked() && m_chosen)
        comparison = pascal::compareOn(
            programs, std::vector<std::int32_t>(m_chosen->begin(), m_chosen->end()));
    else
        comparison = pascal::compareSizes(programs, m_size->value(), m_size->value(), kRandomArrays,
                                          [this](int range) { return m_random.draw(range); });
    if (comparison.failure) {
        // The failure carries only a name; if the catalogue does not know it, the name itself is
        // shown.
        const examples::Example* example =
            examples::find(QString::fromStdString(comparison.failure->program));
        m_status->setText(tr("%1 could not be compared.")
                              .arg(example ? example->titleText()
                                           : QString::fromStdString(comparison.failure->program)));
        return false;
    }
    m_model->setRows(std::move(comparison.rows));
    m_status->setText(tr("Counted by the interpreter: a comparison is a condition that reads a "
                         "cell of the array; an exchange is t := a[p]; a[p] := a[q]; a[q] := t."));
    // Kept as read, sources included, so that the count over sizes is of the programs in the
    // table, whatever is ticked or edited later.
    m_compared = std::move(programs);
    // Set even while a worker is running: its finished handler calls countSizes again, which then
    // counts the new programs.
    m_sizesStale = true;
    if (showsSizes())
        countSizes();
    return true;
}

void CompareWindow::countSizes() {
    if (m_worker || !m_sizesStale)
        return;
    // Cleared before the start, so that a compare during the count can set it again.
    m_sizesStale = false;
    // Drawn here in the order compareSizes deals them, so that the numbers are those it would
    // give with m_random, which only this thread may use.
    std::vector<int> draws;
    // Each size takes size * kRandomArrays draws: with 3 arrays, size 5 would take 15 and size 6
    // would take 18. The worker reads them without a bound and ignores the range asked for, so
    // their number and the 100 must match what compareSizes asks.
    for (int size = kFirstSize; size <= kLastSize; ++size)
        for (int i = 0; i < size * kRandomArrays; ++i)
            draws.push_back(m_random.draw(100));
    // Shared by the worker and the handler, so it lasts until both are done with it; it is read
    // only after the thread has ended.
    auto result = std::make_shared<pascal::Comparison>();
    // The worker has copies of its own and touches no member of the window, so compare may replace
    // m_compared meanwhile.
    m_worker = QThread::create([programs = m_compared, draws = std::move(draws), result] {
        std::size_t next = 0;
        *result = pascal::compareSizes(programs, kFirstSize, kLastSize, kRandomArrays,
                                       [&](int) { return draws[next++]; });
    });
    // Runs on the window's thread, as `this` is the context. finished comes just before the thread
    // really ends, so wait precedes delete, and m_worker is cleared before countSizes, which
    // returns while it is set.
    connect(m_worker, &QThread::finished, this, [this, result] {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
        sizesDone(*result);
        // Does nothing unless a compare came in during the count.
        countSizes();
    });
    m_status->setText(
        tr("Counting each sort at every size from %1 to %2…").arg(kFirstSize).arg(kLastSize));
    m_worker->start();
}

// On failure the chart keeps its earlier rows and nothing is emitted; the same programs are not
// counted again until a new comparison marks the sizes stale.
void CompareWindow::sizesDone(const pascal::Comparison& comparison) {
    if (comparison.failure) {
        const examples::Example* example =
            examples::find(QString::fromStdString(comparison.failure->program));
        m_status->setText(tr("%1 could not be compared.")
                              .arg(example ? example->titleText()
                                           : QString::fromStdString(comparison.failure->program)));
        return;
    }
    m_sizes->setRows(comparison.rows);
    m_status->setText(tr("Counted by the interpreter at every size from %1 to %2.")
                          .arg(kFirstSize)
                          .arg(kLastSize));
    Q_EMIT sizesCounted();
}

QByteArray CompareWindow::csv() const {
    return QByteArray::fromStdString(
        pascal::comparisonCsv(showsSizes() ? m_sizes->rows() : m_model->rows()));
}

void CompareWindow::copy() {
    // What is thrown here is shown in the status line, as an exception must not leave a slot and
    // pass through Qt's event loop.
    try {
        SystemClipboard().setText(showsSizes() ? m_sizes->tabSeparated() : m_model->tabSeparated());
        m_status->setText(tr("The table is on the clipboard."));
    } catch (const std::exception& e) {
        m_status->setText(QString::fromUtf8(e.what()));
    }
}

bool CompareWindow::saveTo(const QString& path) {
    QString error;
    if (writeFileWhole(path, csv(), &error)) {
        m_status->setText(tr("Saved to %1.").arg(path));
        return true;
    }
    m_status->setText(tr("Not saved: %1").arg(error));
    reportError(tr("The comparison could not be saved to %1: %2.").arg(path, error));
    return false;
}

void CompareWindow::saveAs() {
    // The shortcut's action can trigger while the button is disabled, so the button's state is
    // asked here.
    if (!m_save->isEnabled())
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the comparison"), tr("comparison.csv"), tr("CSV files (*.csv)"));
    // Cancelling the dialog gives an empty path.
    if (!path.isEmpty())
        saveTo(path);
}
