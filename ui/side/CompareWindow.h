#pragma once

#include "Choices.h"

#include <QWidget>

#include "Comparison.h"

#include <optional>
#include <vector>

class ComparisonModel;
class QComboBox;
class QLabel;
class QTabWidget;
class QThread;
class SizesModel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class Random;

// Two to five of the sorting examples run on the same array: the one the teacher chose, or
// random arrays of a size (with the best and worst case where the example names them), and what
// each did, counted by the interpreter; and a chart of a count against the size, 5 to 50, drawn
// from the same counts and shown as a table too. Each table can be copied and saved as CSV.
class CompareWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRandomArrays = 20;
    static constexpr int kFirstSize = 5;
    static constexpr int kLastSize = 50;

    CompareWindow(Random& random, std::optional<FiveValues> chosen, QWidget* parent = nullptr);
    ~CompareWindow() override;

    // The array chosen in the main window, offered as the one to compare on.
    void setChosenArray(std::optional<FiveValues> chosen);
    // Runs the chosen sorts; false, and the reason in the status line, when they cannot run.
    bool compare();
    // The shown tab's table as selsort --compare writes it: the chart's over all sizes.
    QByteArray csv() const;
    bool saveTo(const QString& path);
    void copy();
    void saveAs();

Q_SIGNALS:
    // The counts over sizes for the chart have been replaced.
    void sizesCounted();

private:
    QStringList chosenPrograms() const;
    bool showsSizes() const;
    // Counts the sorts compared last over every size, away from the window's thread.
    void countSizes();
    void sizesDone(const pascal::Comparison& comparison);
    void updateButtons();

    Random& m_random;
    std::optional<FiveValues> m_chosen;
    QListWidget* m_programs = nullptr;
    QRadioButton* m_onChosen = nullptr;
    QRadioButton* m_onRandom = nullptr;
    QSpinBox* m_size = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_save = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_count = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_chart = nullptr;
    QTableView* m_sizesTable = nullptr;
    QLabel* m_status = nullptr;
    ComparisonModel* m_model = nullptr;
    SizesModel* m_sizes = nullptr;
    std::vector<pascal::Contender> m_compared;
    bool m_sizesStale = false;
    QThread* m_worker = nullptr;
};
