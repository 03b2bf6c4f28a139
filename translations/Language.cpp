#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace language {

namespace {

struct Translations {
    Language language = Language::English;
    QTranslator ours;
    QTranslator qt;
    bool loaded = false;
};

Translations& translations() {
    static Translations loaded;
    return loaded;
}

// As QCoreApplication::translate fills %n: the count, plain or in the locale's digits.
QString withCount(QString text, int n) {
    if (n < 0)
        return text;
    text.replace(QStringLiteral("%Ln"), QLocale().toString(n));
    text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

// Every application object takes the translations as it is made, so that no text of a window, a
// dialog or a message is made before them; English when nothing was chosen.
void installOnStart() {
    // Loading installs into the application that exists now.
    if (translations().loaded)
        install();
    else
        load(Language::English);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installOnStart)

std::optional<Language> named(const QString& name) {
    if (name == u"en")
        return Language::English;
    if (name == u"ru")
        return Language::Russian;
    return std::nullopt;
}

QString codeOf(Language language) {
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

Language ofLocale(const QLocale& locale) {
    // uiLanguages follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as desktops set them.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian)
            return Language::Russian;
        if (language == QLocale::English)
            return Language::English;
    }
    return Language::English;
}

Language requested(const QStringList& arguments, const QLocale& locale) {
    // The last --lang wins, as the parser takes it.
    std::optional<Language> chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--")
            break;
        QString value;
        if (argument == u"--lang" || argument == u"-lang") {
            if (i + 1 < arguments.size())
                value = arguments.at(++i);
        } else if (argument.startsWith(u"--lang=")) {
            value = argument.mid(7);
        } else if (argument.startsWith(u"-lang=")) {
            value = argument.mid(6);
        } else {
            continue;
        }
        if (const auto language = named(value))
            chosen = language;
    }
    return chosen ? *chosen : ofLocale(locale);
}

bool load(Language language) {
    Translations& t = translations();
    t.language = language;
    t.loaded = true;
    const QString code = codeOf(language);
    const bool ours = t.ours.load(QStringLiteral(":/i18n/selsort_%1.qm").arg(code));
    // Qt's texts are English already; loading nothing empties the translator of another language.
    const QString qt =
        language == Language::English ? QString() : QStringLiteral("qtbase_%1").arg(code);
    static_cast<void>(t.qt.load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    if (QCoreApplication::instance())
        install();
    return ours;
}

Language loaded() {
    return translations().language;
}

void install() {
    Translations& t = translations();
    // The last installed is asked first: ours, then Qt's.
    QCoreApplication::removeTranslator(&t.qt);
    QCoreApplication::removeTranslator(&t.ours);
    if (!t.qt.isEmpty())
        QCoreApplication::installTranslator(&t.qt);
    if (!t.ours.isEmpty())
        QCoreApplication::installTranslator(&t.ours);
}

QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    Translations& t = translations();
    for (const QTranslator* translator : std::array<const QTranslator*, 2>{&t.ours, &t.qt}) {
        const QString text = translator->translate(context, sourceText, disambiguation, n);
        if (!text.isNull())
            return withCount(text, n);
    }
    return withCount(QString::fromUtf8(sourceText), n);
}

} // namespace language
