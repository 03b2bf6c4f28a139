#include "Integers.h"

#include <limits>

namespace pascal {

namespace {

__extension__ typedef __int128 Wide;

std::string text(Wide v) {
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    std::string digits;
    while (v != 0) {
        const int d = static_cast<int>(v % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (d < 0 ? -d : d)));
        v /= 10;
    }
    return negative ? "-" + digits : digits;
}

IntegerResult checked(Wide v) {
    if (v < std::numeric_limits<std::int64_t>::min() ||
        v > std::numeric_limits<std::int64_t>::max())
        return {0, Code::Overflow, text(v)};
    return {static_cast<std::int64_t>(v), std::nullopt, {}};
}

IntegerResult plain(std::int64_t v) {
    return {v, std::nullopt, {}};
}

} // namespace

bool narrowValue(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

bool wideResult(Tok op, bool leftWide, bool rightWide) {
    switch (op) {
    case Tok::Plus:
    case Tok::Minus:
    case Tok::Star:
    case Tok::Div:
    case Tok::Mod:
        return true;
    case Tok::Shl:
    case Tok::Shr:
        return leftWide;
    case Tok::And:
    case Tok::Or:
    case Tok::Xor:
        return leftWide || rightWide;
    default:
        return false;
    }
}

IntegerResult integerBinary(Tok op, std::int64_t x, std::int64_t y, bool narrow) {
    switch (op) {
    case Tok::Plus:
        return checked(Wide(x) + y);
    case Tok::Minus:
        return checked(Wide(x) - y);
    case Tok::Star:
        return checked(Wide(x) * y);
    case Tok::Div:
        if (y == 0)
            return {0, Code::DivisionByZero, {}};
        return checked(Wide(x) / y);
    case Tok::Mod:
        if (y == 0)
            return {0, Code::DivisionByZero, {}};
        return plain(static_cast<std::int64_t>(Wide(x) % y));
    case Tok::And:
        return plain(x & y);
    case Tok::Or:
        return plain(x | y);
    case Tok::Xor:
        return plain(x ^ y);
    case Tok::Shl:
        if (narrow)
            return plain(static_cast<std::int32_t>(static_cast<std::uint32_t>(x) << (y & 31)));
        return plain(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << (y & 63)));
    case Tok::Shr:
        if (narrow)
            return plain(static_cast<std::int32_t>(static_cast<std::uint32_t>(x) >> (y & 31)));
        return plain(static_cast<std::int64_t>(static_cast<std::uint64_t>(x) >> (y & 63)));
    case Tok::Equal:
        return plain(x == y);
    case Tok::NotEqual:
        return plain(x != y);
    case Tok::Less:
        return plain(x < y);
    case Tok::LessEqual:
        return plain(x <= y);
    case Tok::Greater:
        return plain(x > y);
    case Tok::GreaterEqual:
        return plain(x >= y);
    default:
        return plain(0);
    }
}

IntegerResult integerUnary(Tok op, std::int64_t v) {
    if (op == Tok::Minus)
        return checked(-Wide(v));
    if (op == Tok::Not)
        return plain(~v);
    return plain(v);
}

IntegerResult integerFunction(std::string_view key, std::int64_t v, bool narrow) {
    if (narrow) {
        const auto u = static_cast<std::uint32_t>(v);
        if (key == "abs")
            return plain(static_cast<std::int32_t>(v < 0 ? 0u - u : u));
        return plain(static_cast<std::int32_t>(u * u));
    }
    if (key == "abs")
        return checked(v < 0 ? -Wide(v) : Wide(v));
    return checked(Wide(v) * v);
}

} // namespace pascal
