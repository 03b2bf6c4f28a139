#pragma once

#include <QDialog>

class QTextBrowser;

// What the program shows, what its colours mean and every key, in a window of its own.
// A dialog only for its keys: Escape closes it. It is shown without blocking the run.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    // The built-in program's window, or the window of any program.
    enum class Subject { BuiltIn, Program };

    explicit HelpWindow(QWidget* parent = nullptr, Subject subject = Subject::BuiltIn);

    // Placed beside the main window when first shown.
    void setVisible(bool visible) override;

    // The help as HTML, also for tests and for printing.
    static QString html(Subject subject = Subject::BuiltIn);

private:
    bool m_placed = false;
};

// Name, version, licence and the Qt version.
void showAboutBox(QWidget* parent);
