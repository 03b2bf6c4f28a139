#pragma once

#include "Choices.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// "Choose the array": five values from 2 to 5 or dealing at random, with the teacher's presets.
class ArrayDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ArrayDialog(QWidget* parent = nullptr);

    // Read only after the dialog was accepted; none to deal at random.
    std::optional<FiveValues> choice() const { return m_choice; }
    // Opens it showing the current choice.
    void ask(const std::optional<FiveValues>& current);
    void accept() override;

private:
    void showValues(const FiveValues& values);
    FiveValues shownValues() const;
    void describe();

    QComboBox* m_presets = nullptr;
    QRadioButton* m_random = nullptr;
    QRadioButton* m_these = nullptr;
    QSpinBox* m_values[kCells] = {};
    QLabel* m_summary = nullptr;
    std::optional<FiveValues> m_choice;
};
