#pragma once

#include "Demonstration.h"

#include <QCoreApplication>
#include <QString>

// What a screen reader says about the demonstration, in words of our own (translated): the
// listing line a step leaves highlighted, and the whole state on demand.
class Narration {
    Q_DECLARE_TR_FUNCTIONS(Narration)

public:
    // The language our texts are shown in, as HTML and screen readers name it: "en", "ru".
    static QString languageCode();
    // The core's phrase in the user's language.
    static QString phrase(const Phrase& phrase);
    // What the last step did: the statement, as the listing has it, and its effect translated.
    static QString announcement(const Announcement& announcement);
    // The same for any program's statement and its effect in words.
    static QString announcement(const std::string& statement, const QString& effect);
    // Counts with their nouns, as the language inflects them: "1 exchange", "2 exchanges".
    static QString statements(int n);
    static QString comparisons(int n);
    static QString exchanges(int n);
    // The line highlighted in the display, 0 when none is.
    static int currentLine(const DisplayState& display);
    // The core's words for the last change, after the highlighted line's number when there is one.
    static QString step(const DisplayState& display, const QString& announcement);
    // The same for any program: `line` 0 when none is highlighted.
    static QString step(int line, const QString& announcement);
    // The current line, the five cells, X, Y and TEMP, each with its role.
    static QString state(const DisplayState& display);
    // What a box's mark says to a sighted student through its colour; empty for none.
    static QString markRole(Mark mark);
};
