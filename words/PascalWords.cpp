/*
 * Translates a message's pattern and, on request, its arguments, then fills one with the other;
 * Pascal messages take the same path.
 */
#include "PascalWords.h"

#include "Language.h"

#include <string>
#include <vector>

QString textOf(const lesson::Words& words) {
    if (words.empty())
        return {};
    // Copied because the loop overwrites each argument and words is const.
    std::vector<std::string> args = words.args;
    if (words.translateArgs)
        for (std::string& arg : args)
            arg = language::translate(words.context, arg.c_str()).toStdString();
    // Looked up before filling, since the translation is keyed by the bare pattern.
    const QString pattern = language::translate(words.context, words.pattern);
    return QString::fromStdString(lesson::Words::fill(pattern.toStdString(), args));
}

QString wordsOf(const pascal::Message& message) {
    return textOf({"Pascal", pascal::patternOf(message.code), message.args, true});
}
