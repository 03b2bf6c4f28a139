#include "Phrase.h"

std::string Phrase::fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (place < args.size()) {
                text += args[place];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string Announcement::english() const {
    if (effect.empty())
        return statement;
    if (statement.empty())
        return effect.english();
    return statement + ": " + effect.english();
}
