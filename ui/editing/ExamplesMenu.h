#pragma once

#include <QMenu>

// The example programs by their titles, each with its description as a tip; the window that holds
// the menu opens the one chosen.
class ExamplesMenu : public QMenu {
    Q_OBJECT

public:
    explicit ExamplesMenu(QWidget* parent = nullptr);

Q_SIGNALS:
    void chosen(const QString& path);
};
