#include "kit/RunLayout.h"

#include "kit/FitLayout.h"
#include "kit/ProgramListing.h"
#include "kit/StateView.h"
#include "kit/Zoom.h"
#include "platform/Fonts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// What shows a program best: the listing and the cells at these sizes.
constexpr int kWantedListing = 20;
constexpr int kWantedCell = 72;
constexpr int kWantedScreenLines = 6;
constexpr int kGap = 6;

} // namespace

RunLayout::RunLayout(const Parts& parts, Zoom& zoom)
    : QObject(parts.page), m_parts(parts), m_zoom(zoom),
      m_columns(new FitLayout(Qt::Horizontal, parts.page)),
      m_rows(new FitLayout(Qt::Vertical, parts.right)) {
    m_columns->addWidget(parts.left);
    m_columns->addWidget(parts.right);
    m_rows->setContentsMargins(kGap, kGap, kGap, kGap);
    m_rows->setSpacing(kGap);
    m_rows->addWidget(parts.variables);
    m_rows->addWidget(parts.below);
    parts.variables->setMinimumHeight(0);
    // At least a few lines of the screen at no zoom, whatever the state takes: the boxes are
    // fitted to the same space at every zoom, and zoomed after.
    parts.screen->setMinimumHeight(kScreenLeastLines * parts.screen->fontMetrics().lineSpacing() +
                                   2 * parts.screen->frameWidth() + 8);
    setEffectPixels(kEffectLeast);
    m_columns->setRule([this](const QRect& space) { return listingWidth(space); });
    m_rows->setRule([this](const QRect& space) { return stateHeight(space); });
    for (QWidget* view :
         {static_cast<QWidget*>(parts.listing), static_cast<QWidget*>(parts.variables),
          static_cast<QWidget*>(parts.screen)})
        zoom.watch(view);
    connect(&zoom, &Zoom::changed, this, [this] {
        m_parts.state->setZoom(m_zoom.factor());
        // The rules read the zoom: run again at once, as no size changed.
        for (FitLayout* layout : {m_columns, m_rows})
            if (layout->geometry().isValid())
                layout->setGeometry(layout->geometry());
    });
}

void RunLayout::setEffectPixels(int pixels) {
    QLabel* effect = m_parts.effect;
    if (effect->font().pixelSize() == pixels)
        return;
    effect->setFont(tahoma(pixels, true));
    // Two lines kept for it, so that a longer effect does not move the listing at every step.
    effect->setMinimumHeight(2 * effect->fontMetrics().lineSpacing());
}

int RunLayout::listingWidth(const QRect& space) {
    // Larger than the listing's lines, growing with the window as they do.
    setEffectPixels(m_zoom.pixels(std::clamp(space.height() / 30, kEffectLeast, kEffectMost)));
    const int below = m_parts.effectPanel->sizeHint().height();
    ProgramListing* listing = m_parts.listing;
    // Every line in view where the height lets the font be at least the least size; a size
    // that does not fit may be followed by one that does, as hinting rounds each size its way.
    int pixels = kListingLeast;
    for (int larger = kListingLeast + 1; larger <= kListingMost; ++larger)
        if (listing->heightAt(larger) + 2 <= space.height() - below)
            pixels = larger;
    // The state keeps the width of its rows of cells at their least size.
    const int stateLeast = m_parts.state->oneRowWidth(StateView::kLeastCell) + 2 * kGap + 2 +
                           m_parts.variables->verticalScrollBar()->sizeHint().width();
    const int widest =
        std::max(space.width() / 4, std::min(space.width() * 11 / 20, space.width() - stateLeast));
    while (pixels > kListingLeast && listing->widthAt(pixels) > widest)
        --pixels;
    // Zoomed after fitting, in the same space: zoomed in, the listing scrolls, as an editor's
    // text does, and the state keeps its width.
    listing->setPixels(m_zoom.pixels(pixels));
    return std::clamp(listing->widthAt(pixels), space.width() / 4, widest);
}

int RunLayout::stateHeight(const QRect& space) {
    StateView* state = m_parts.state;
    QScrollArea* variables = m_parts.variables;
    const int budget = space.height() - kGap - m_parts.below->minimumSizeHint().height();
    int width = space.width();
    int cell = state->fit(width, budget);
    if (state->heightFor(width, cell) > budget) {
        // It scrolls: the bar takes its width from the boxes.
        width -= variables->verticalScrollBar()->sizeHint().width();
        cell = state->fit(width, budget);
    }
    const bool fits = state->heightFor(width, cell) <= budget;
    // A bar left from a smaller size would narrow the rows until they wrap and need it.
    variables->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (cell != state->cell()) {
        state->setCell(cell);
        // The area asks its content's height again only when told so: sets its range now.
        variables->setWidgetResizable(true);
    }
    return std::min(budget, state->heightFor(width, cell));
}

QSize RunLayout::wanted() const {
    const StateView* state = m_parts.state;
    const int stateWidth =
        std::max(state->oneRowWidth(kWantedCell), 4 * kWantedCell) + 2 * kGap + 28;
    const int screenHeight = kWantedScreenLines * m_parts.screen->fontMetrics().lineSpacing() + 60;
    const int listingHeight =
        m_parts.listing->heightAt(kWantedListing) + m_parts.effectPanel->sizeHint().height() + 20;
    const int stateHeight = state->heightFor(stateWidth, kWantedCell) + screenHeight + 50;
    return {m_parts.listing->widthAt(kWantedListing) + stateWidth,
            std::max(listingHeight, stateHeight)};
}
