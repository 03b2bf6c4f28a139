/*
 * Builds a window that runs the ticked sorting programs on the same array, or on random ones, and
 * shows their counts in a table. compare() reads the programs' sources, has them run, and hands
 * the resulting rows to the model. A model reset refreshes the buttons, and copying and saving
 * take their text from those same rows. A comparison that fails leaves the former rows in place
 * and puts its reason in the status line.
 */
#include "CompareWindow.h"

#include "Catalogue.h"
#include "Clipboard.h"
#include "Comparison.h"
#include "ComparisonModel.h"
#include "ErrorReport.h"
#include "Ports.h"
#include "SafeWrite.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Names as the catalogue spells them, not titles. Three ticks lie within the two to five that
// updateButtons() accepts, so a comparison can be started at once.
constexpr const char* kFirstChosen[] = {"bubble_sort", "selection_sort", "insertion_sort"};

QString valuesOf(const FiveValues& values) {
    QStringList parts;
    for (const int v : values)
        parts << QString::number(v);
    return parts.join(u' ');
}

} // namespace

// The random source is kept by reference, so it must outlive the window. The widgets are children
// of the window, directly or through its layout, and are deleted with it.
CompareWindow::CompareWindow(Random& random, std::optional<FiveValues> chosen, QWidget* parent)
    : QWidget(parent, Qt::Window), m_random(random) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare sorts"));
    m_model = new ComparisonModel(this);

    auto* programsLabel = new QLabel(tr("&Sorts to compare (two to five):"), this);
    m_programs = new QListWidget(this);
    m_programs->setObjectName(QStringLiteral("comparePrograms"));
    m_programs->setAccessibleName(tr("Sorts to compare"));
    programsLabel->setBuddy(m_programs);
    for (const examples::Example& e : examples::catalogue()) {
        if (!e.sorts)
            continue;
        auto* item = new QListWidgetItem(e.titleText(), m_programs);
        // The visible title may be translated, so the catalogue name travels with the item;
        // chosenPrograms() reads it back and compare() looks the example up by it.
        item->setData(Qt::UserRole, QString::fromLatin1(e.name));
        item->setToolTip(e.descriptionText());
        // Leaving out ItemIsSelectable means a row can be ticked but not highlighted, so the ticks
        // are the only choice the list shows.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool first =
            std::any_of(std::begin(kFirstChosen), std::end(kFirstChosen),
                        [&e](const char* name) { return qstrcmp(name, e.name) == 0; });
        item->setCheckState(first ? Qt::Checked : Qt::Unchecked);
    }
    // One row height more than the list holds, for example 11 heights for 10 sorts. The height
    // must be taken after the loop, since it depends on the items.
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
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);

    // A shortcut works only once its action belongs to a widget, hence addAction(). These two
    // actions appear in no menu and lead to the same slots as the buttons.
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAction);
    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    saveAction->setShortcutContext(Qt::WindowShortcut);
    addAction(saveAction);
    connect(copyAction, &QAction::triggered, this, &CompareWindow::copy);
    connect(saveAction, &QAction::triggered, this, &CompareWindow::saveAs);
    connect(m_copy, &QPushButton::clicked, this, &CompareWindow::copy);
    connect(m_save, &QPushButton::clicked, this, &CompareWindow::saveAs);
    connect(m_compare, &QPushButton::clicked, this, [this] { compare(); });
    // Connected only after the list is filled: setting a check state emits itemChanged, and
    // updateButtons() needs the buttons and the model to exist.
    connect(m_programs, &QListWidget::itemChanged, this, &CompareWindow::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CompareWindow::updateButtons);
    // Comes last because it ends in updateButtons(), which gives the buttons their first state:
    // with no rows yet, Copy and Save are disabled.
    setChosenArray(chosen);
    resize(720, 560);
}

void CompareWindow::setChosenArray(std::optional<FiveValues> chosen) {
    m_chosen = chosen;
    m_onChosen->setText(chosen
                            ? tr("The array &chosen in the main window: %1").arg(valuesOf(*chosen))
                            : tr("The array &chosen in the main window: none is chosen"));
    // The choice moves as well on every call: to the chosen array when there is one, otherwise to
    // the random arrays, even if the user had picked the other button.
    m_onChosen->setEnabled(chosen.has_value());
    (chosen ? m_onChosen : m_onRandom)->setChecked(true);
    updateButtons();
}

// The names come in list order, not in the order of ticking, and so does the list of programs that
// compare() builds.
QStringList CompareWindow::chosenPrograms() const {
    QStringList names;
    for (int i = 0; i < m_programs->count(); ++i)
        if (m_programs->item(i)->checkState() == Qt::Checked)
            names << m_programs->item(i)->data(Qt::UserRole).toString();
    return names;
}

void CompareWindow::updateButtons() {
    const auto count = chosenPrograms().size();
    // compare() does not repeat this test, so code that calls it directly has to see to the number
    // of ticked sorts itself.
    m_compare->setEnabled(count >= 2 && count <= 5);
    m_copy->setEnabled(!m_model->rows().empty());
    m_save->setEnabled(!m_model->rows().empty());
}

bool CompareWindow::compare() {
    std::vector<pascal::Contender> programs;
    // All sources are read before anything runs. One unreadable file ends the whole comparison,
    // with only the status line changed.
    for (const QString& name : chosenPrograms()) {
        const examples::Example* example = examples::find(name);
        QFile file(example->path());
        if (!file.open(QIODevice::ReadOnly)) {
            m_status->setText(tr("The example %1 cannot be read: %2")
                                  .arg(example->titleText(), file.errorString()));
            return false;
        }
        // Translates the catalogue's case into the comparison's own type. A case that is neither
        // ascending nor descending becomes None.
        const auto order = [](examples::Case c) {
            return c == examples::Case::Ascending    ? pascal::Contender::Order::Ascending
                   : c == examples::Case::Descending ? pascal::Contender::Order::Descending
                                                     : pascal::Contender::Order::None;
        };
        programs.push_back({name.toStdString(), file.readAll().toStdString(), order(example->best),
                            order(example->worst)});
    }
    pascal::Comparison comparison;
    // Needs both the selected button and a stored array, because the array is dereferenced.
    // Otherwise the size is passed for both bounds, so only one size is compared: with 10 in the
    // box, kRandomArrays (20) arrays of 10 values.
    if (m_onChosen->isChecked() && m_chosen)
        comparison = pascal::compareOn(
            programs, std::vector<std::int32_t>(m_chosen->begin(), m_chosen->end()));
    else
        comparison = pascal::compareSizes(programs, m_size->value(), m_size->value(), kRandomArrays,
                                          [this](int range) { return m_random.draw(range); });
    // Tested before the rows are touched, so a failed run does not replace the table. The failure
    // carries the catalogue name; the title is shown if the catalogue knows it, else the bare
    // name.
    if (comparison.failure) {
        const examples::Example* example =
            examples::find(QString::fromStdString(comparison.failure->program));
        m_status->setText(tr("%1 could not be compared.")
                              .arg(example ? example->titleText()
                                           : QString::fromStdString(comparison.failure->program)));
        return false;
    }
    // The rows are moved out, so the comparison's own list must not be read after this.
    m_model->setRows(std::move(comparison.rows));
    m_status->setText(tr("Counted by the interpreter: a comparison is a condition that reads a "
                         "cell of the array; an exchange is t := a[p]; a[p] := a[q]; a[q] := t."));
    return true;
}

QByteArray CompareWindow::csv() const {
    return QByteArray::fromStdString(pascal::comparisonCsv(m_model->rows()));
}

void CompareWindow::copy() {
    // ClipboardError derives from std::exception, so a refusal ends here as a status text and does
    // not leave the slot. Its message was made with toStdString(), which gives UTF-8, and is read
    // back as such.
    try {
        SystemClipboard().setText(m_model->tabSeparated());
        m_status->setText(tr("The table is on the clipboard."));
    } catch (const std::exception& e) {
        m_status->setText(QString::fromUtf8(e.what()));
    }
}

bool CompareWindow::saveTo(const QString& path) {
    QString error;
    // A failure is told twice: briefly in the status line, and with the path through
    // reportError(). The return value lets a direct caller know as well.
    if (writeFileWhole(path, csv(), &error)) {
        m_status->setText(tr("Saved to %1.").arg(path));
        return true;
    }
    m_status->setText(tr("Not saved: %1").arg(error));
    reportError(tr("The comparison could not be saved to %1: %2.").arg(path, error));
    return false;
}

void CompareWindow::saveAs() {
    // Ctrl+S arrives here through its own action even while the Save button is disabled, so the
    // empty table is tested again.
    if (m_model->rows().empty())
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the comparison"), tr("comparison.csv"), tr("CSV files (*.csv)"));
    // An empty path means the user cancelled the dialog; the status line then stays as it was.
    if (!path.isEmpty())
        saveTo(path);
}
