/*
 * Holds a fixed table of example programs and turns an entry into texts for display and a path to
 * its .pas file. The table is constexpr, so the span from catalogue() and the pointer from find()
 * refer to static storage and stay valid for the whole run. A path is worked out at each request:
 * folder() picks the directory by probing for a known file, and pathIn() then prefers a translated
 * file in a subfolder of it. Nothing is cached here, so each request for a path goes to the file
 * system again.
 */
#include "Catalogue.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <array>

namespace examples {
namespace {

// The order counts: names() lists the entries in it, and the first entry's file is the one
// holdsExamples() looks for. QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it
// untranslated, which lets the table stay constexpr. Entries that do not sort leave out the two
// cases, which then default to None; selection_sort gives None as its worst case outright.
constexpr std::array kExamples{
    Example{"sum_count", QT_TRANSLATE_NOOP("Examples", "Sum and count with a condition"),
            QT_TRANSLATE_NOOP("Examples",
                              "The program adds up the even values and counts them in one pass. "
                              "Watch sum and count change only when the condition is true."),
            false},
    Example{"max_index", QT_TRANSLATE_NOOP("Examples", "Maximum and its index"),
            QT_TRANSLATE_NOOP("Examples",
                              "The first cell is taken as the largest so far, and every later "
                              "cell is compared with it. Watch max and imax change together when "
                              "a larger value turns up."),
            false},
    Example{"min_index", QT_TRANSLATE_NOOP("Examples", "Minimum and its index"),
            QT_TRANSLATE_NOOP("Examples",
                              "The first cell is taken as the smallest so far, and every later "
                              "cell is compared with it. Watch min and imin change together when "
                              "a smaller value turns up."),
            false},
    Example{"linear_search", QT_TRANSLATE_NOOP("Examples", "Linear search"),
            QT_TRANSLATE_NOOP("Examples",
                              "The while loop goes on while there are cells left and the current "
                              "one is not the value sought. Watch the and stop at i <= n once i "
                              "passes the end, so that a[i] is never read outside the array."),
            false},
    Example{"binary_search", QT_TRANSLATE_NOOP("Examples", "Binary search of a sorted array"),
            QT_TRANSLATE_NOOP("Examples",
                              "The array is dealt in increasing order, and each step compares the "
                              "value sought with the middle cell of what is left. Watch lo and "
                              "hi close in: the part left halves at every step."),
            false},
    Example{"reverse", QT_TRANSLATE_NOOP("Examples", "Reversing an array in place"),
            QT_TRANSLATE_NOOP("Examples",
                              "Cells are exchanged in pairs from both ends towards the middle. "
                              "Watch the loop stop at n div 2: going on would put every pair "
                              "back."),
            false},
    Example{"cyclic_shift", QT_TRANSLATE_NOOP("Examples", "Cyclic shift to the left"),
            QT_TRANSLATE_NOOP("Examples",
                              "The first value is kept in t, every other value moves one cell to "
                              "the left, and t goes into the last cell. Watch no value get lost "
                              "although each cell is overwritten."),
            false},
    Example{"bubble_sort", QT_TRANSLATE_NOOP("Examples", "Bubble sort"),
            QT_TRANSLATE_NOOP("Examples",
                              "Neighbours are compared and exchanged when out of order, so that "
                              "the largest value rises to the end in each pass. Watch each pass "
                              "stop one cell earlier than the one before."),
            true, Case::Ascending, Case::Descending},
    Example{"bubble_sort_flag", QT_TRANSLATE_NOOP("Examples", "Bubble sort that stops early"),
            QT_TRANSLATE_NOOP("Examples",
                              "A pass that exchanges nothing leaves swapped false, and the repeat "
                              "loop ends. Watch a sorted array take one pass only."),
            true, Case::Ascending, Case::Descending},
    Example{"selection_sort", QT_TRANSLATE_NOOP("Examples", "Selection sort"),
            QT_TRANSLATE_NOOP("Examples",
                              "Each pass finds the index k of the smallest value left and "
                              "exchanges it into place once. Watch the number of comparisons be "
                              "the same for every array."),
            true, Case::Ascending, Case::None},
    Example{"insertion_sort", QT_TRANSLATE_NOOP("Examples", "Insertion sort"),
            QT_TRANSLATE_NOOP("Examples",
                              "Each value is taken out into x, larger values to its left shift "
                              "one cell to the right, and x goes into the gap. Watch it shift "
                              "rather than exchange."),
            true, Case::Ascending, Case::Descending},
    Example{"simplified_selection_sort",
            QT_TRANSLATE_NOOP("Examples", "Simplified selection sort (the built-in program)"),
            QT_TRANSLATE_NOOP("Examples",
                              "Each cell is compared with every cell after it and exchanged "
                              "whenever it is larger. Watch it exchange more often than "
                              "selection sort by the index of the minimum."),
            true, Case::Ascending, Case::Descending},
};

// Only the first entry's file is looked for, so a folder with sum_count.pas passes even if other
// examples are absent from it.
bool holdsExamples(const QString& dir) {
    // Without the empty check, an empty dir would make the path "/sum_count.pas" and probe the
    // root folder.
    return !dir.isEmpty() && QFileInfo::exists(dir + u'/' + QLatin1String(kExamples.front().name) +
                                               QStringLiteral(".pas"));
}

// Works before the application object exists too, as applicationDirPath() needs one.
QString executableDir() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // The inner QFileInfo follows the link to the running executable and the outer one drops the
    // file name: /opt/x/bin/selsort gives /opt/x/bin.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
}

} // namespace

// The context must stay the "Examples" given to QT_TRANSLATE_NOOP in the table, or the lookup
// finds no translation.
QString Example::titleText() const {
    return language::translate("Examples", title);
}

QString Example::descriptionText() const {
    return language::translate("Examples", description);
}

QString Example::path() const {
    return pathIn(language::loaded());
}

// For max_index in Russian with the folder /x, /x/ru/max_index.pas is returned if it exists, else
// /x/max_index.pas. That last path is not checked, so a caller must still be ready for the file to
// fail to open.
QString Example::pathIn(language::Language language) const {
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    const QString file = QLatin1String(name) + QStringLiteral(".pas");
    // The English programs lie in the folder itself, so there is no subfolder to try.
    if (language != language::Language::English) {
        const QString translated = dir + u'/' + language::codeOf(language) + u'/' + file;
        if (QFileInfo::exists(translated))
            return translated;
    }
    return dir + u'/' + file;
}

std::span<const Example> catalogue() {
    return kExamples;
}

// The match is exact and case counts: "max_index" is found, "Max_Index" gives null.
const Example* find(const QString& name) {
    const auto at = std::find_if(kExamples.begin(), kExamples.end(), [&name](const Example& e) {
        return name == QLatin1String(e.name);
    });
    // The end iterator must not be dereferenced, so it is tested before being turned into a
    // pointer.
    return at == kExamples.end() ? nullptr : &*at;
}

QString names() {
    QStringList all;
    for (const Example& e : kExamples)
        all << QLatin1String(e.name);
    return all.join(QStringLiteral(", "));
}

QString folder() {
    const QString chosen = qEnvironmentVariable("SELSORT_EXAMPLES_DIR");
    // A variable that is set settles the matter: if its folder does not hold the examples the
    // result is empty, with no fall back to the places below. Set to nothing, it counts as unset.
    if (!chosen.isEmpty())
        return holdsExamples(chosen) ? QDir::cleanPath(chosen) : QString();
    // cleanPath folds the "/../" away by text alone: from /opt/x/bin and share/selsort/examples
    // comes /opt/x/share/selsort/examples.
    const QString installed = QDir::cleanPath(executableDir() + QStringLiteral("/../") +
                                              QStringLiteral(SELSORT_EXAMPLES_INSTALLED));
    if (holdsExamples(installed))
        return installed;
#ifdef SELSORT_EXAMPLES_SOURCE
    // Asked last, so installed examples win over the source tree's.
    if (holdsExamples(QStringLiteral(SELSORT_EXAMPLES_SOURCE)))
        return QStringLiteral(SELSORT_EXAMPLES_SOURCE);
#endif
    return {};
}

} // namespace examples
