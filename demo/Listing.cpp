/*
 * Builds the 22 listing lines as a compile-time constant and hands out a reference to it, so
 * callers share one table.
 */
#include "Listing.h"

namespace {

constexpr OneBased<ListingLine, kListingLines> makeListing() {
    OneBased<ListingLine, kListingLines> lines;
    constexpr std::string_view texts[kListingLines] = {
        "program lab1;",
        "var",
        "  m: array[1..5] of integer;",
        "  x, y, temp: integer;",
        "begin",
        "  randomize;",
        "  for x := 1 to 5 do ",
        "    m[x] := random(4)+2;",
        "  for x := 1 to 5 do ",
        "    write(m[x]:5);",
        "  writeln;",
        "  for x := 1 to 4 do",
        "    for y := x+1 to 5 do",
        "        if m[x]>m[y] then",
        "        begin ",
        "          temp := m[x]",
        "          m[x] := m[y];",
        "          m[y] := temp;",
        "        end;",
        "  for x := 1 to 5 do ",
        "    write(m[x]:5);",
        "end.",
    };
    for (int i = 1; i <= kListingLines; ++i) {
        const bool sorting = i >= 12 && i <= 19;
        lines[i] = {texts[i - 1], sorting ? clDarkGreen : clBlack};
    }
    return lines;
}

constexpr OneBased<ListingLine, kListingLines> kListing = makeListing();

} // namespace

const OneBased<ListingLine, kListingLines>& listing() {
    return kListing;
}
