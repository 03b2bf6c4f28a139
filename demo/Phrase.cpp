/*
 * Fills phrase patterns through the lesson code and joins a statement with its effect.
 */
#include "Phrase.h"

#include "Lesson.h"

std::string Phrase::fill(std::string_view pattern, const std::vector<std::string>& args) {
    return lesson::Words::fill(pattern, args);
}

std::string Announcement::english() const {
    // With both empty, the result is empty.
    if (effect.empty())
        return statement;
    if (statement.empty())
        return effect.english();
    return statement + ": " + effect.english();
}
