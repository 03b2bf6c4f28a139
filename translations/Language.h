#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The language of our own texts. The window's fixed texts are the same in every language.
namespace language {

enum class Language { English, Russian };

// "en" or "ru", as --lang takes them.
std::optional<Language> named(const QString& name);
QString codeOf(Language language);
// The first of the locale's languages that we have, in the user's order; English when none is.
Language ofLocale(const QLocale& locale);
// What --lang asks for, or else the user's locale. A --lang value that names no language is left to
// the command line's parser to report.
Language requested(const QStringList& arguments, const QLocale& locale = QLocale::system());

// Loads our translation and Qt's own (its dialogs and buttons) for the language; English needs
// ours only for its plural forms. Works before any application object exists, and every
// application object takes what was loaded as it is made (English when nothing was); loaded
// again, an existing application takes the new language for the texts made from then on. False
// when our translation is missing; Qt's may be absent, its texts then stay English.
bool load(Language language);
Language loaded();
// Makes the loaded translations those of the application object's tr(); done as it is made.
void install();

// As QCoreApplication::translate, also before the application object exists, so that the
// command line's help and mistakes and the start-up's messages are translated too.
QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                  int n = -1);

} // namespace language
