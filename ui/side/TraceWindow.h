#pragma once

#include <QObject>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QTableView;
class RunControl;
class TraceModel;

// The trace table beside the main window, whichever program runs: every statement of the run so
// far, following the run, with the counts below. A click on a row goes to that statement.
class TraceWindow final : public QWidget {
    Q_OBJECT

public:
    // Beside `main`, the window whose run it follows.
    TraceWindow(RunControl& controller, QWidget& main);

    TraceModel* model() const { return m_model; }
    // Brings the table up to the run shown in the main window; done on every change of the run.
    void follow();
    // Writes the CSV as writeFileWhole does; false and a reason on failure.
    bool saveCsv(const QString& path, QString* error) const;
    // HTML when the name ends in .html or .htm, CSV otherwise.
    bool save(const QString& path, QString* error) const;
    void copy();
    // Asks for a name, then saves to it.
    void saveAs();
    // Saves and says so, or reports why not.
    bool saveTo(const QString& path);
    // The worksheet of the run shown, with the answers when the box is ticked, printed in a
    // thread of its own with a progress dialog and Cancel. Printed to a file, it is saved as the
    // trace table is, and said or reported the same way.
    bool printWorksheet(QPrinter& printer);
    void askToPrint();

private:
    void sizeColumns();
    void showCurrentRow(int row);
    void goTo(int row);

    RunControl& m_controller;
    TraceModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_counts = nullptr;
    QLabel* m_status = nullptr;
    QCheckBox* m_answers = nullptr;
    // The statements on a program's worksheet; null for the built-in program's.
    QSpinBox* m_first = nullptr;
    bool m_announcedEnd = false;
};

// The window-wide Ctrl+T action, also in the context menu; the window is made when first opened.
class TraceView final : public QObject {
    Q_OBJECT

public:
    TraceView(RunControl& controller, QWidget& main);

    QAction* action() const { return m_action; }
    TraceWindow* window() const { return m_window; }
    void open();

private:
    RunControl& m_controller;
    QWidget& m_main;
    QAction* m_action = nullptr;
    TraceWindow* m_window = nullptr;
};
