#pragma once

#include "Language.h"

#include <QString>

#include <span>

// The library of classic array programs shipped beside the program: their names, titles and
// descriptions (translated at use), and which of them sort.
namespace examples {

// An array that gives an example its best or worst case, where the example has one.
enum class Case { None, Ascending, Descending };

struct Example {
    // The file's base name, as --example takes it.
    const char* name;
    const char* title;
    const char* description;
    bool sorts = false;
    Case best = Case::None;
    Case worst = Case::None;

    QString titleText() const;
    QString descriptionText() const;
    // The file in folder() in the language of our texts; empty when no folder holds the examples.
    QString path() const;
    // An example with words of its own (what it writes) has them in Russian in folder()/ru; one
    // without is the same program in both languages.
    QString pathIn(language::Language language) const;
};

std::span<const Example> catalogue();
// Null for a name not in the catalogue.
const Example* find(const QString& name);
QString names();

// The environment variable SELSORT_EXAMPLES_DIR when set, else the installed folder
// (share/selsort/examples beside the executable's bin/), else the source tree's for a program run
// from its build tree; empty when none holds them.
QString folder();

} // namespace examples
