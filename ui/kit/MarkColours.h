#pragma once

#include "Colour.h"
#include "Mark.h"

// The colours that say a mark to a sighted student: the one place where meaning becomes colour.
constexpr Colour lineColour(Mark mark) {
    return mark == Mark::Assigned ? clYellow : clWhite;
}

constexpr Colour boxColour(Mark mark) {
    switch (mark) {
    case Mark::Assigned:
        return clYellow;
    case Mark::Read:
        return clLightOrange;
    case Mark::None:
        break;
    }
    return clInfoBk;
}
