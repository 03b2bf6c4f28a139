#pragma once

#include "Message.h"

#include <QString>

// A message of the language in the user's words: its pattern and the words among its arguments
// translated in the context "Pascal", program text left as it is.
QString wordsOf(const pascal::Message& message);
