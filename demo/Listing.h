#pragma once

#include "Colour.h"
#include "OneBased.h"

#include <string_view>

struct ListingLine {
    std::string_view text;
    Colour font;
};

constexpr int kListingLines = 22;

// The demonstrated program, line for line; the odd spaces and the missing semicolon are its own.
const OneBased<ListingLine, kListingLines>& listing();
