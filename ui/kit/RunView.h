#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

// What a window showing a run offers the views beside it, whichever program it runs: its words
// for the run, and the parts of it a student is watching. The narrator, the placement of side
// windows and Arrange windows ask this, never the window's controls by name or colour, so that
// they serve both windows alike.
class RunView {
public:
    // A part a side window should leave in sight, in the window's own coordinates: only what is
    // in view, a part scrolled away being no loss.
    struct Part {
        enum class Kind { Cell, Scalar, CurrentLine, Screen, Button };
        Kind kind = Kind::Cell;
        QRect rect;
        friend bool operator==(const Part&, const Part&) = default;
    };

    virtual ~RunView() = default;

    // Counts the steps and moves shown, so that each is told once.
    virtual std::uint64_t moves() const = 0;
    // What the last step or move did, as the window keeps it for a screen reader to read again.
    virtual QString announcement() const = 0;
    // The same as a screen reader is told it at once.
    virtual QString narration() const { return announcement(); }
    // Say the whole state: the current line and every value with its role.
    virtual QString stateText() const = 0;
    // The listing as copied: every line followed by CR LF.
    virtual QString listingText() const = 0;
    virtual QList<Part> watchedParts() const = 0;
    // Brings the widgets up to the run; done on every change of it.
    virtual void paint() = 0;

    // The view `window` is, or null.
    static const RunView* of(const QWidget& window) {
        return dynamic_cast<const RunView*>(&window);
    }

protected:
    // `part` as `window` sees it, cut to `shownIn` (a scroll area's viewport) when given: what of
    // it is on the screen.
    static QRect rectIn(const QWidget& window, const QWidget& part,
                        const QWidget* shownIn = nullptr);
};
