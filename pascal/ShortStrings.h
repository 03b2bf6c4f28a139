#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pascal {

// Short strings as Free Pascal's objfpc mode keeps them: at most 255 chars (a string[N] at most
// N), their chars the bytes of Windows-1251 (Cp1251.h). Each routine does what fpc's own does
// with indices out of range, counts that are negative or huge, and the 255 limit.
inline constexpr std::size_t kStringCapacity = 255;

// copy(s, index, count): index 0 or less starts at the first char, beyond the end gives ''.
std::string stringCopy(std::string_view s, std::int64_t index, std::int64_t count);
// pos(sub, s): 1-based, 0 when absent or sub is empty.
std::int64_t stringPos(std::string_view sub, std::string_view s);
// delete(s, index, count): nothing for an index outside 1..length or a count of 0 or less.
void stringDelete(std::string& s, std::int64_t index, std::int64_t count);
// insert(source, s, index) into a string[capacity]: index clamped to 1..length + 1, the chars
// beyond the capacity cut from the end.
void stringInsert(std::string_view source, std::string& s, std::int64_t index,
                  std::size_t capacity = kStringCapacity);
// concat(a, b, ...) and a + b: cut at 255.
std::string stringConcat(std::initializer_list<std::string_view> parts);
// Assigning to a string[capacity] keeps its first capacity chars.
std::string stringAssign(std::string_view value, std::size_t capacity = kStringCapacity);
// Comparison by the chars' numbers, a prefix before the longer string: < 0, 0 or > 0.
int stringCompare(std::string_view a, std::string_view b);
// upcase and lowercase change only the ASCII letters, as fpc's do for a short string or a char.
char charUpcase(char c);
char charLowercase(char c);
std::string stringUpcase(std::string_view s);
std::string stringLowercase(std::string_view s);
// setlength(s, n): n beyond 255 is 255 and a negative n wraps to a byte, as fpc stores it;
// new chars are #0, where fpc shows whatever the variable held there before.
std::string stringSetLength(std::string_view s, std::int64_t n);

// str(v:width, s): the digits right-aligned; fpc makes the padding a short string itself, so a
// width past 255 pads by its remainder modulo 256.
std::string integerString(std::int64_t v, std::int64_t width = 0);

// val(s, v, code) into an integer variable of `bytes` bytes, signed or not: code 0 or the 1-based
// position where the text stops being a number (v is then 0). Accepted: leading blanks and tabs,
// one sign, $, x, 0x (hex), % (binary) and & (octal); a #0 ends the text. A signed variable takes
// a hex, binary or octal value as its own size's bits ($FFFF is -1 in a smallint). The value then
// goes into the variable as an assignment does: `outOfRange` says it is a range-check error.
struct IntegerVal {
    std::int64_t value = 0;
    int code = 0;
    bool outOfRange = false;
};
IntegerVal valInteger(std::string_view s, int bytes = 4, bool isSigned = true);

// What write prints of a string, a char and a boolean (TRUE, FALSE) with a width: padded on the
// left to the width, never cut; a width of 0 or less adds nothing.
std::string writtenString(std::string_view s, std::int64_t width = 0);
std::string writtenChar(char c, std::int64_t width = 0);
std::string writtenBoolean(bool b, std::int64_t width = 0);

} // namespace pascal
