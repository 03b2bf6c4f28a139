/*
 * Puts the state of a run into translated sentences for screen readers. Nothing is kept between
 * calls: each result comes from the arguments, the listing and the loaded language. The
 * announcement() overloads join a statement to its effect, the step() overloads put a line number
 * in front, and state() strings the whole display together from the same pieces.
 */
#include "a11y/Narration.h"
#include "kit/QtText.h"

#include "Language.h"

#include <QStringList>

namespace {} // namespace

QString Narration::languageCode() {
    return language::codeOf(language::loaded());
}

QString Narration::phrase(const Phrase& phrase) {
    // The pattern is looked up with its places still unfilled, since the translation is keyed by
    // the pattern and not by a finished sentence.
    const QString pattern = QCoreApplication::translate("Phrase", phrase.pattern);
    return QString::fromStdString(Phrase::fill(pattern.toStdString(), phrase.args));
}

QString Narration::announcement(const Announcement& announcement) {
    return Narration::announcement(announcement.statement, phrase(announcement.effect));
}

QString Narration::announcement(const std::string& statement, const QString& effect) {
    if (statement.empty())
        return effect;
    if (effect.isEmpty())
        return toQt(statement);
    // The arg() with two texts fills both places in one pass, so a "%2" inside the statement is
    // left as it is.
    return tr("%1: %2").arg(toQt(statement), effect);
}

QString Narration::statements(int n) {
    return tr("%n statement(s)", nullptr, n);
}

QString Narration::comparisons(int n) {
    return tr("%n comparison(s)", nullptr, n);
}

QString Narration::exchanges(int n) {
    return tr("%n exchange(s)", nullptr, n);
}

int Narration::currentLine(const DisplayState& display) {
    // Listing lines count from 1, which leaves 0 free to mean none. The first line marked Assigned
    // wins.
    for (int i = 1; i <= kListingLines; ++i)
        if (display.codem[i].mark == Mark::Assigned)
            return i;
    return 0;
}

QString Narration::step(const DisplayState& display, const QString& announcement) {
    return step(currentLine(display), announcement);
}

QString Narration::step(int line, const QString& announcement) {
    if (line == 0)
        return announcement;
    return tr("Line %1, %2").arg(line).arg(announcement);
}

QString Narration::markRole(Mark mark) {
    switch (mark) {
    case Mark::Assigned:
        return tr("just assigned");
    case Mark::Read:
        return tr("being read");
    case Mark::None:
        break;
    }
    return {};
}

QString Narration::state(const DisplayState& display) {
    const auto box = [](const QString& name, const Box& b) {
        const QString role = markRole(b.mark);
        return role.isEmpty() ? tr("%1: %2").arg(name, toQt(b.text))
                              : tr("%1: %2, %3").arg(name, toQt(b.text), role);
    };
    QStringList parts;
    const int line = currentLine(display);
    if (line == 0) {
        parts << tr("No current line");
    } else {
        QString statement = toQt(listing()[line].text).trimmed();
        // "X := Y;" becomes "X := Y", so that no semicolon of the statement meets the "; " that
        // joins the parts.
        while (statement.endsWith(u';'))
            statement.chop(1);
        parts << tr("Line %1, %2").arg(line).arg(statement);
    }
    for (int i = 1; i <= kCells; ++i)
        parts << box(QStringLiteral("m[%1]").arg(i), display.mm[i]);
    // The names of the program's variables, as in the listing.
    parts << box(QStringLiteral("X"), display.xx) << box(QStringLiteral("Y"), display.yy)
          << box(QStringLiteral("TEMP"), display.lTemp);
    return parts.join(tr("; "));
}
