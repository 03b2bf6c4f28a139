#pragma once

#include <QWidget>

class QTextBrowser;

// What the program shows, what its colours mean and every key, in a window of its own.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The help as HTML, also for tests and for printing.
    static QString html();
};

// Name, version, licence and the Qt version.
void showAboutBox(QWidget* parent);
