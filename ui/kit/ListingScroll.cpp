/*
 * Registers five actions with the window's command registry and turns them into moves of the
 * listing's vertical scroll bar. The registry puts the actions on the windows, so the keys work
 * wherever that registry is attached. Following is separate from the keys: a new current line, or
 * switching following on, brings the line into view.
 */
#include "kit/ListingScroll.h"

#include "kit/Commands.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <limits>

ListingScroll::ListingScroll(QWidget* window, QScrollArea* listing, int lines)
    : QObject(window), m_listing(listing), m_lines(lines) {
    Commands& commands = Commands::of(*window);
    const auto add = [this, &commands](Command command, const char* name, const QString& text,
                                       QKeySequence key) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // No time is given, so these are Running commands: their keys leave the windows while the
        // program is edited, where Ctrl+Up or Ctrl+Home are the editor's to use.
        commands.add(command, action,
                     command == Command::Follow ? Commands::Group::Views : Commands::Group::Keys);
        m_actions << action;
        return action;
    };
    // Stands for "as far as it goes": scrollTo() cuts it to the bar's maximum when the key is
    // pressed, since the range changes with the window's size.
    constexpr int kEnd = std::numeric_limits<int>::max();
    connect(add(Command::ListingUp, "aListingUp", tr("Scroll the listing up"),
                QKeySequence(Qt::CTRL | Qt::Key_Up)),
            &QAction::triggered, this, [this] { scrollBy(-1); });
    connect(add(Command::ListingDown, "aListingDown", tr("Scroll the listing down"),
                QKeySequence(Qt::CTRL | Qt::Key_Down)),
            &QAction::triggered, this, [this] { scrollBy(1); });
    connect(add(Command::ListingTop, "aListingTop", tr("Scroll to the listing's top"),
                QKeySequence(Qt::CTRL | Qt::Key_Home)),
            &QAction::triggered, this, [this] { scrollTo(0); });
    connect(add(Command::ListingEnd, "aListingEnd", tr("Scroll to the listing's end"),
                QKeySequence(Qt::CTRL | Qt::Key_End)),
            &QAction::triggered, this, [this] { scrollTo(kEnd); });
    m_follow = add(Command::Follow, "aFollowLine", tr("Follow the current line"),
                   QKeySequence(Qt::CTRL | Qt::Key_L));
    m_follow->setCheckable(true);
    // Switching it on shows the current line at once instead of waiting for the next one.
    connect(m_follow, &QAction::toggled, this, [this](bool on) {
        if (on)
            follow();
    });
}

void ListingScroll::setCurrentLine(QWidget* line) {
    // The same line set again does not scroll, so a student who has scrolled away is not pulled
    // back until the highlight moves.
    if (line == m_current)
        return;
    m_current = line;
    follow();
}

void ListingScroll::scrollBy(int lines) {
    const QWidget* content = m_listing->widget();
    // A line's height in pixels, rounded to the nearest: 470 pixels for 25 lines is 18.8, and (470
    // + 12) / 25 gives 19. With no content or no lines the step is one pixel.
    const int step = content && m_lines > 0 ? (content->height() + m_lines / 2) / m_lines : 1;
    QScrollBar* bar = m_listing->verticalScrollBar();
    bar->setValue(bar->value() + lines * step);
}

void ListingScroll::scrollTo(int value) {
    QScrollBar* bar = m_listing->verticalScrollBar();
    bar->setValue(std::min(value, bar->maximum()));
}

void ListingScroll::follow() {
    // The guarded pointer turns null if the line's widget is deleted, and then nothing scrolls.
    // With margins of 0 the listing moves no further than it must.
    if (m_follow->isChecked() && m_current)
        m_listing->ensureWidgetVisible(m_current, 0, 0);
}
