#pragma once

#include <string>
#include <string_view>
#include <vector>

// The core stays free of the toolkit, so its words for people are data: an English pattern with
// numbered places (%1, %2, ...) and the texts that fill them. A window translates the pattern and
// fills it; the core fills it as it stands. Patterns with words in them are marked with
// QT_TRANSLATE_NOOP in the context "Phrase", where Qt's translation tools find them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct Phrase {
    // Static text: patterns are literals, never built.
    const char* pattern = "";
    std::vector<std::string> args;

    bool empty() const { return *pattern == '\0'; }
    // The pattern as it stands, its places filled.
    std::string english() const { return fill(pattern, args); }

    // Replaces %1 to %9 by the texts given; a place with no text, and every other %, stays as it
    // is.
    static std::string fill(std::string_view pattern, const std::vector<std::string>& args);

    friend bool operator==(const Phrase& a, const Phrase& b) {
        return std::string_view(a.pattern) == std::string_view(b.pattern) && a.args == b.args;
    }
};

// What a step or the end-of-run reset did, for those who cannot see the window: the statement as
// the listing has it (program text, the same in every language) and what it did.
struct Announcement {
    std::string statement;
    Phrase effect;

    // "statement: effect", or whichever of the two there is.
    std::string english() const;

    friend bool operator==(const Announcement&, const Announcement&) = default;
};
