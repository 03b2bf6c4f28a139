/*
 * Translates the pattern and each argument separately, then fills one with the other, going
 * through UTF-8 strings because the message type works on those.
 */
#include "PascalWords.h"

#include "Language.h"

#include <string>
#include <vector>

QString wordsOf(const pascal::Message& message) {
    std::vector<std::string> args;
    for (const std::string& arg : message.args)
        args.push_back(language::translate("Pascal", arg.c_str()).toStdString());
    const QString pattern = language::translate("Pascal", pascal::patternOf(message.code));
    return QString::fromStdString(pascal::Message::fill(pattern.toStdString(), args));
}
