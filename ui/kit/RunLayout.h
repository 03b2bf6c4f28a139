#pragma once

#include <QObject>
#include <QSize>

class FitLayout;
class ProgramListing;
class QLabel;
class QPlainTextEdit;
class QRect;
class QScrollArea;
class QWidget;
class StateView;
class Zoom;

// A run's page fitted to its space as a whole: the listing as wide as its lines, in the largest
// font whose lines all fit; under it what the step did, growing with the window; beside it the
// state's boxes as large as the whole state then shows, and the screen the rest. The zoom
// scales it all after the fitting, so that zooming in makes things larger than the space, as in
// an editor, and they scroll.
class RunLayout final : public QObject {
public:
    struct Parts {
        // Holds `left` and `right`; neither has a layout yet.
        QWidget* page;
        // The listing above the panel of what the step did.
        QWidget* left;
        ProgramListing* listing;
        QWidget* effectPanel;
        QLabel* effect;
        // The state's area above `below`: the input, the screen's heading, the screen.
        QWidget* right;
        QScrollArea* variables;
        StateView* state;
        QWidget* below;
        QPlainTextEdit* screen;
    };

    // The listing's font from the least size, where a long program then scrolls, up to the
    // most, where a short one on a large screen stops growing.
    static constexpr int kListingLeast = 16;
    static constexpr int kListingMost = 30;
    static constexpr int kEffectLeast = 22;
    static constexpr int kEffectMost = 40;
    static constexpr int kScreenLeastLines = 4;

    RunLayout(const Parts& parts, Zoom& zoom);

    // The page's size that shows the program best: its listing and cells at a comfortable size
    // with a few lines of the screen.
    QSize wanted() const;

private:
    int listingWidth(const QRect& space);
    int stateHeight(const QRect& space);
    void setEffectPixels(int pixels);

    Parts m_parts;
    Zoom& m_zoom;
    FitLayout* m_columns;
    FitLayout* m_rows;
};
