#pragma once

#include "Lesson.h"
#include "Message.h"

#include <QString>

// Words kept as data, in the user's language: the pattern translated in its context and filled,
// its arguments translated too where they are words.
QString textOf(const lesson::Words& words);

// A message of the language in the user's words: its pattern and the words among its arguments
// translated in the context "Pascal", program text left as it is.
QString wordsOf(const pascal::Message& message);
