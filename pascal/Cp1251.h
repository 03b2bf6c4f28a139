#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pascal {

// The language's characters are the bytes of Windows-1251, as Turbo and Free Pascal give them to
// a school's CP1251 files: a Russian letter is one char (length('Привет') = 6, ord('А') = 192).
// Programs and input arrive in UTF-8 and output leaves in it; these convert at the edges.

// The byte of a Unicode character, or -1 when Windows-1251 has none for it.
int cp1251Of(char32_t unicode);
// The Unicode character of a byte; 0x98, which Windows-1251 leaves unassigned, is U+FFFD.
char32_t unicodeOf(unsigned char byte);

// A string literal's text in UTF-8 as the program's chars. A character that Windows-1251 cannot
// hold, or bytes that are not UTF-8, make it an error placed at `offset`, the byte where that
// character starts in the text given, and `column`, its character counted from 0.
struct Cp1251Text {
    std::string bytes;
    bool ok = true;
    std::size_t offset = 0;
    std::size_t column = 0;
    char32_t unicode = 0; // the character refused; 0 for bytes that are not UTF-8
};
Cp1251Text literalToCp1251(std::string_view utf8);

// A line of input in UTF-8 as the program reads it: each character one char, as a program built
// for a UTF-8 terminal would want it; one that Windows-1251 cannot hold, and each byte that is not
// UTF-8, becomes '?', as Windows' own conversion writes an unmappable character.
std::string inputToCp1251(std::string_view utf8);

// A character of the Basic Multilingual Plane written in UTF-8 at the end of `out`.
void appendUtf8(std::string& out, char32_t c);

// The program's output, its chars as Windows-1251 characters, in UTF-8.
std::string cp1251ToUtf8(std::string_view bytes);

// ord and chr over the program's chars: a char is a byte 0..255.
inline int ordOf(char c) {
    return static_cast<unsigned char>(c);
}
inline char chrOf(int n) {
    return static_cast<char>(static_cast<unsigned char>(n));
}

} // namespace pascal
