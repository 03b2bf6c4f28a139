#pragma once

#include "Lesson.h"
#include "Trace.h"
#include "TraceExport.h"

#include <QAbstractTableModel>

// The trace table of a run for item views, whichever program runs: the step, its line, the
// statement and what it did, a column for each place of the state, and what it printed. The rows
// are held once here; the model grows with the run and is reset only when a new run starts.
class TraceModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Step,
        Line,
        Statement,
        Effect,
        // The places' columns start here.
        Places,
        // The built-in program's, its places being x, y, temp and m[1] to m[5].
        X = Places,
        M1 = int(TraceColumn::M1),
        M5 = int(TraceColumn::M5),
        Output = int(TraceColumn::Output),
        Columns = int(kTraceColumns.size()),
    };

    explicit TraceModel(const lesson::Run& run, QObject* parent = nullptr);

    // Brings the rows and the current row up to the run.
    void follow();
    const lesson::Trace& trace() const { return m_trace; }
    // The row of the statement shown, -1 when none.
    int currentRow() const { return m_current - 1; }
    // The column of what the statement printed.
    int outputColumn() const { return Places + placeCount(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell as shown; line breaks in the output become a visible sign.
    QString text(int row, int column) const;
    QString markText(Mark mark) const;
    // The words of the HTML page: the built-in run's headers, marks and effects as shown here.
    HtmlWriter::Words htmlWords() const;
    // The table as shown here, for any run's HTML page.
    HtmlWriter::Table htmlTable() const;
    // The table as tab-separated text with a header line, for a spreadsheet.
    QString tabSeparated() const;

Q_SIGNALS:
    void currentRowChanged(int row);

private:
    int placeCount() const { return static_cast<int>(m_places.size()); }
    bool isPlace(int column) const { return column >= Places && column < outputColumn(); }

    const lesson::Run& m_run;
    // Kept, as the rows are: views may ask for the headers while the run's owner is going away.
    std::vector<lesson::Place> m_places;
    lesson::Trace m_trace;
    int m_current = 0;
};
