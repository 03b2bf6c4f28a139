#pragma once

#include "Choices.h"

#include <QWidget>

#include <optional>

class ComparisonModel;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class Random;

// Two to five of the sorting examples run on the same array: the one the teacher chose, or
// random arrays of a size (with the best and worst case where the example names them), and what
// each did, counted by the interpreter. The table can be copied and saved as CSV.
class CompareWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRandomArrays = 20;

    CompareWindow(Random& random, std::optional<FiveValues> chosen, QWidget* parent = nullptr);

    // The array chosen in the main window, offered as the one to compare on.
    void setChosenArray(std::optional<FiveValues> chosen);
    // Runs the chosen sorts; false, and the reason in the status line, when they cannot run.
    bool compare();
    // The table as selsort --compare writes it.
    QByteArray csv() const;
    bool saveTo(const QString& path);
    void copy();
    void saveAs();

private:
    QStringList chosenPrograms() const;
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
    QLabel* m_status = nullptr;
    ComparisonModel* m_model = nullptr;
};
