#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for a statement number of the current run; accepts only a valid one.
class GoToDialog final : public QDialog {
    Q_OBJECT

public:
    explicit GoToDialog(QWidget* parent = nullptr);

    // Read only after the dialog was accepted.
    int statement() const { return m_statement; }
    // Opens it afresh, the field showing the statement now shown; a number past `highest`, the
    // most statements the run can have, means its end.
    void ask(int current, int highest);
    void accept() override;

private:
    QLineEdit* m_number = nullptr;
    QLabel* m_problem = nullptr;
    int m_statement = 0;
    int m_highest = 1;
};
