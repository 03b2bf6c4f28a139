#pragma once

#include "ProgramTrace.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <cstdint>
#include <vector>

class ProgramController;
class QTableView;

// A program's trace table for item views: a row for each statement the run has reached, a column
// for each scalar and each cell. It grows as the run goes on and starts again with a new run.
class ProgramTraceModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Statement, Line, Text, Effect, Values };

    explicit ProgramTraceModel(ProgramController& controller, QObject* parent = nullptr);

    void follow();
    // The row of the statement shown, -1 when none.
    int currentRow() const { return m_current - 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QString text(int row, int column) const;

Q_SIGNALS:
    void currentRowChanged(int row);

private:
    int outputColumn() const { return Values + static_cast<int>(m_columns.size()); }

    ProgramController& m_controller;
    std::vector<run::TraceColumn> m_columns;
    std::vector<run::TraceRow> m_rows;
    std::uint64_t m_run = 0;
    int m_current = 0;
};

// The trace table in a window of its own beside the program's, its current row following the run.
class ProgramTraceWindow final : public QWidget {
    Q_OBJECT

public:
    ProgramTraceWindow(ProgramController& controller, const QString& title, QWidget* parent);
    ProgramTraceModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

private:
    ProgramTraceModel* m_model;
    QTableView* m_table;
};
