/*
 * Folds a node's span of source to one line and, separately, measures how far two names are apart.
 * The distance is an edit table kept as one row, filled only near its diagonal and capped just
 * past the limit.
 */
#include "Text.h"

#include <algorithm>
#include <vector>

namespace pascal {

std::string textOf(const std::string& text, const Place& place) {
    // A default Place spans nothing and gives an empty string, as does a span that ends past the
    // text.
    if (place.end <= place.begin || place.end > text.size())
        return {};
    return oneLine(std::string_view(text).substr(place.begin, place.end - place.begin));
}

std::string oneLine(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n') {
            out += text[i++];
            continue;
        }
        const std::size_t from = i;
        bool lineBreak = false;
        for (; i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'); ++i)
            if (text[i] == '\n')
                lineBreak = true;
        // "a \n  b" becomes "a b", while "a  b" keeps both blanks.
        if (lineBreak)
            out += ' ';
        else
            out.append(text.substr(from, i - from));
    }
    return out;
}

int editDistance(std::string_view a, std::string_view b, int most) {
    if (most < 0)
        return 0;
    // One edit changes a length by at most one, so the gap is a lower bound.
    const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    if (gap > static_cast<std::size_t>(most))
        return most + 1;
    // Only cells within `most` of the diagonal can stay within it, and a row whose every cell
    // is past it ends the count.
    const int beyond = most + 1;
    std::vector<int> row(b.size() + 1, beyond);
    for (std::size_t j = 0; j <= b.size() && j <= static_cast<std::size_t>(most); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // With i = 5 and most = 2 the band is columns 3 to 7, cut at the end of b.
        const std::size_t from = i > static_cast<std::size_t>(most) ? i - most : 1;
        const std::size_t to = std::min(b.size(), i + static_cast<std::size_t>(most));
        // Saved before row[from - 1] is overwritten: the first cell's substitution cost builds on
        // the previous row's value.
        int diagonal = row[from - 1];
        row[from - 1] =
            from == 1 && i <= static_cast<std::size_t>(most) ? static_cast<int>(i) : beyond;
        int least = row[from - 1];
        for (std::size_t j = from; j <= to; ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            row[j] = std::min(row[j], beyond);
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (to < b.size())
            row[to + 1] = beyond;
        // No later row can fall below this row's least, so the answer is settled.
        if (least > most)
            return beyond;
    }
    return std::min(row[b.size()], beyond);
}

} // namespace pascal
