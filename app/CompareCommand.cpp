/*
 * Runs several sorting programs on the same arrays and writes their counts as CSV.
 * runCompareCommand reads and checks each program, collects them as contenders beside a parallel
 * list of their files, and hands them to the comparison with one given array or a source of random
 * numbers. A failure that comes back is worded by problemText, which uses the contender's index to
 * find its file. The CSV is written only after the whole comparison has succeeded, so a failed one
 * leaves nothing on the output.
 */
#include "CompareCommand.h"

#include "Catalogue.h"
#include "Comparison.h"
#include "Language.h"
#include "ProcessRandom.h"
#include "ProgramCommand.h"
#include "SafeWrite.h"
#include "Source.h"
#include "TraceCommand.h"

#include <QFileInfo>

#include <cerrno>
#include <random>

namespace {

// Translates the catalogue's enumeration into the comparison's. There is no default label, so a
// compiler that checks switches over enumerations can point out a Case added later; None leaves
// the switch and gets the final return.
pascal::Contender::Order orderOf(examples::Case c) {
    switch (c) {
    case examples::Case::None:
        break;
    case examples::Case::Ascending:
        return pascal::Contender::Order::Ascending;
    case examples::Case::Descending:
        return pascal::Contender::Order::Descending;
    }
    return pascal::Contender::Order::None;
}

// `files`: each program's file as read, which the places of its errors are in.
QString problemText(const pascal::ComparisonFailure& failure, const QStringList& files) {
    using Reason = pascal::ComparisonFailure::Reason;
    using Problem = pascal::Measurement::Problem;
    const QString name = QString::fromStdString(failure.program);
    // The index works because files is filled in step with the contenders. If it is out of range,
    // value returns the program's name instead of failing.
    const QString file = files.value(static_cast<qsizetype>(failure.contender), name);
    const auto atSize = [&failure](const QString& text) {
        return language::translate("CompareCommand", "%1 (at size %2)").arg(text).arg(failure.size);
    };
    // A Check or Run failure without a message leaves this switch by break and is worded from its
    // problem below, as a Measure failure is.
    switch (failure.reason) {
    case Reason::Check:
        if (failure.error)
            return atSize(placed(file, *failure.error, "error"));
        break;
    case Reason::NoSize:
        return language::translate("CompareCommand",
                                   "selsort: %1 declares no const n = NUMBER; that sets the size "
                                   "of its array, so it cannot run on %2 values")
            .arg(name)
            .arg(failure.size);
    case Reason::Run:
        if (failure.error)
            return atSize(placed(file, *failure.error, "run-time error"));
        break;
    case Reason::Measure:
        break;
    }
    switch (failure.problem) {
    case Problem::NoArray:
        return language::translate("CompareCommand", "selsort: %1 has no array to sort").arg(name);
    case Problem::WrongSize:
        // One arg call fills both places of %2, so size 7 reads "does not have 7 cells at size 7".
        return language::translate("CompareCommand",
                                   "selsort: %1's array does not have %2 cells at size %2")
            .arg(name)
            .arg(failure.size);
    case Problem::NeverFilled:
    case Problem::None:
        break;
    }
    return language::translate("CompareCommand",
                               "selsort: %1 never gives every cell of its array a value")
        .arg(name);
}

} // namespace

int runCompareCommand(const StartOptions& options, std::ostream& out, std::ostream& errors) {
    std::vector<pascal::Contender> programs;
    QStringList files;
    bool checked = true;
    for (const QString& given : options.compare) {
        pascal::Contender contender;
        QString file = given;
        // An example's name wins over a file of the same name; a word the catalogue does not know
        // is taken as a path.
        if (const examples::Example* example = examples::find(given)) {
            file = example->path();
            contender.best = orderOf(example->best);
            contender.worst = orderOf(example->worst);
        }
        // Taken from the word as given, without folder or last extension: sorts/my.sort.pas
        // becomes my.sort.
        contender.name = inLocalEncoding(QFileInfo(given).completeBaseName());
        QByteArray bytes;
        QString reason;
        // An empty path means a known example with no file, so the read is skipped and the message
        // gives its own reason.
        if (file.isEmpty() ||
            !readRegularFile(file, static_cast<qint64>(pascal::kMostBytes) + 1, &bytes, &reason)) {
            errors << inLocalEncoding(
                          language::translate("CompareCommand", "selsort: cannot read %1: %2")
                              .arg(given, file.isEmpty()
                                              ? language::translate(
                                                    "CompareCommand",
                                                    "the example programs are not installed")
                                              : reason))
                   << '\n';
            return 1;
        }
        const pascal::SourceReading reading = pascal::readSource(bytes.toStdString());
        if (!reading.ok()) {
            errors << inLocalEncoding(placed(file, *reading.error, "error")) << '\n';
            return 1;
        }
        // As --check tells them: every error of the program as written, in place.
        const pascal::Checking checking = pascal::check(reading.source);
        for (const pascal::Message& error : checking.errors)
            errors << inLocalEncoding(placed(file, error, "error")) << '\n';
        // Errors of checking do not stop the loop, so one call reports them for all programs. A
        // file that cannot be read ends it at once.
        checked = checked && checking.ok();
        contender.text = reading.source.text;
        programs.push_back(std::move(contender));
        files << file;
    }
    if (!checked)
        return 1;
    pascal::Comparison comparison;
    if (!options.compareArray.empty()) {
        comparison =
            pascal::compareOn(programs, std::vector<std::int32_t>(options.compareArray.begin(),
                                                                  options.compareArray.end()));
    } else {
        // The same seed repeats the arrays with the same standard library. The generator's numbers
        // are fixed by the C++ standard, but how the distribution maps them to a range is not.
        std::mt19937 generator(options.seed ? *options.seed : ProcessRandom::clockSeed());
        comparison = pascal::compareSizes(
            programs, options.smallest, options.largest, options.arrays, [&generator](int range) {
                // Gives 0 to range - 1, so range must be at least 1; 6 gives 0 to 5. The generator
                // is captured by reference, so each call moves it on.
                return std::uniform_int_distribution<int>(0, range - 1)(generator);
            });
    }
    if (comparison.failure) {
        errors << inLocalEncoding(problemText(*comparison.failure, files)) << '\n';
        return 1;
    }
    // Cleared so that an error left by an earlier call is not reported as the reason. The flush
    // below matters too: without it a full disk could go unnoticed while the text is still in the
    // buffer.
    errno = 0;
    out << pascal::comparisonCsv(comparison.rows);
    out.flush();
    if (out)
        return 0;
    errors << inLocalEncoding(language::translate("CompareCommand",
                                                  "selsort: cannot write the comparison to "
                                                  "standard output: %1")
                                  .arg(writeFailure(errno)))
           << '\n';
    return 1;
}
