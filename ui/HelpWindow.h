#pragma once

#include <QDialog>

class QTextBrowser;

// What the program shows, what its colours mean and every key, in a window of its own.
// A dialog only for its keys: Escape closes it. It is shown without blocking the run.
class HelpWindow final : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Placed beside the main window when first shown.
    void setVisible(bool visible) override;

    // The help as HTML, also for tests and for printing.
    static QString html();

private:
    bool m_placed = false;
};

// Name, version, licence and the Qt version.
void showAboutBox(QWidget* parent);
