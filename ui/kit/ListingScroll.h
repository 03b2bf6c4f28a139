#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QScrollArea;
class QWidget;

// Window-wide keys that scroll the listing, so that a keyboard user can reach the lines below
// its visible part, and the choice to follow the highlighted line. The program never scrolls the
// listing by itself unless following is on, which it is not at first.
class ListingScroll final : public QObject {
    Q_OBJECT

public:
    // lines: how many lines the listing's content holds, for the step of a line.
    ListingScroll(QWidget* window, QScrollArea* listing, int lines);

    // Up, down, top, end, then the checkable "Follow the current line", for menus to list.
    const QList<QAction*>& actions() const { return m_actions; }
    QAction* followAction() const { return m_follow; }

    // The line now highlighted, or nullptr; brought into view when following.
    void setCurrentLine(QWidget* line);

private:
    void scrollBy(int lines);
    void scrollTo(int value);
    void follow();

    QScrollArea* m_listing;
    int m_lines;
    QList<QAction*> m_actions;
    QAction* m_follow = nullptr;
    QPointer<QWidget> m_current;
};
