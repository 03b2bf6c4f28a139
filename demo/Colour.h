#pragma once

#include <cstdint>

// A colour as the original stored it: $00BBGGRR, or a system colour tagged by a high byte of $FF
// whose low byte is the system colour's index. The window resolves system colours to palette roles.
struct Colour {
    std::uint32_t value = 0;

    constexpr bool isSystem() const { return (value >> 24) == 0xFF; }
    constexpr int systemIndex() const { return static_cast<int>(value & 0xFF); }
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr int kSystemInfoBk = 24; // index of the tool-tip background among the system colours
constexpr int kSystemBtnFace = 15;
constexpr int kSystemWindowText = 8;

constexpr Colour clWhite{0x00FFFFFF};
constexpr Colour clYellow{0x0000FFFF};
constexpr Colour clLightOrange{0x0080C2FF};
constexpr Colour clInfoBk{0xFF000018};
constexpr Colour clBlack{0x00000000};
constexpr Colour clDarkGreen{0x0000771E};
constexpr Colour clMaroon{0x00000080};
constexpr Colour clSilver{0x00C0C0C0};
constexpr Colour clCream{0x00F0FBFF};
constexpr Colour clBtnFace{0xFF00000F};
constexpr Colour clWindowText{0xFF000008};
