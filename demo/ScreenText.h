#pragma once

#include <string>
#include <string_view>

// The demonstrated program's console: lines joined by CR LF, and nothing else to remember.
class ScreenText {
public:
    static constexpr std::string_view lineBreak = "\r\n";

    const std::string& text() const { return m_text; }

    void clear();
    // Appends to the last counted line, keeping a final line break after it.
    void write(std::string_view s);
    void addLine(std::string_view s);

    friend bool operator==(const ScreenText&, const ScreenText&) = default;

private:
    bool endsWithLineBreak() const;

    std::string m_text;
};
