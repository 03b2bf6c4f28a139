#pragma once

#include "Trace.h"
#include "TraceExport.h"

#include <QAbstractTableModel>

class Session;

// The trace table of the session's run for item views. The rows are the core's, held once here;
// the model grows with the record and is reset only when a new run starts.
class TraceModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The trace's columns (kTraceColumns), as item views number them.
    enum Column {
        Step = int(TraceColumn::Step),
        Line = int(TraceColumn::Line),
        Statement = int(TraceColumn::Statement),
        Effect = int(TraceColumn::Effect),
        X = int(TraceColumn::X),
        M1 = int(TraceColumn::M1),
        M5 = int(TraceColumn::M5),
        Output = int(TraceColumn::Output),
        Columns = int(kTraceColumns.size()),
    };

    explicit TraceModel(QObject* parent = nullptr);

    // Brings the rows and the current row up to the session.
    void follow(const Session& session);
    const TraceTable& table() const { return m_table; }
    // The row of the statement shown, -1 when none.
    int currentRow() const { return m_current - 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell as shown; line breaks in the output become a visible sign.
    QString text(int row, int column) const;
    // The words of the table's HTML page: its headers, marks and effects as shown here.
    HtmlWriter::Words htmlWords() const;
    // The table as tab-separated text with a header line, for a spreadsheet.
    QString tabSeparated() const;

Q_SIGNALS:
    void currentRowChanged(int row);

private:
    QString markText(Mark mark) const;

    TraceTable m_table;
    int m_current = 0;
};
