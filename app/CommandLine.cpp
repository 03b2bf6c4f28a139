/*
 * Turns the argument list into a CommandLine value: options to run with, or an exit with a status
 * and its text. parseCommandLine declares the options, parses them and then decides in a fixed
 * order: requests that only print an answer, then --compare, then a program FILE with --check,
 * --run or --trace, and last the window, worksheet and plain trace. compareCommand and
 * programCommand handle their branches, each given the options it takes and those it refuses.
 * Mistakes leave through usageError as soon as they are found, so one run reports one mistake, and
 * nothing here prints or exits by itself.
 */
#include "CommandLine.h"

#include "Catalogue.h"
#include "Language.h"
#include "WholeNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

namespace {

// A value echoed in a mistake stays one readable line, whatever was typed or pasted.
QString shown(const QString& value, qsizetype most = 40) {
    // The limit counts UTF-16 units of the escaped line, not of the value, and is tested before a
    // character is added. A last escape can run over it: at 39 units a control character adds four
    // and the line ends at 43.
    QString line;
    for (const QChar c : value) {
        // A low surrogate passes even at the limit, since cutting there would leave half a
        // character whose first unit is already in the line. With the default limit, 40 plain
        // characters are shown whole and a 41st becomes the ellipsis.
        if (line.size() >= most && !c.isLowSurrogate()) {
            line += u'…';
            break;
        }
        // Newline, return and tab are control characters too, so they must be tested before the
        // general case, or a newline would show as \x0a instead of \n.
        if (c == u'\n')
            line += QStringLiteral("\\n");
        else if (c == u'\r')
            line += QStringLiteral("\\r");
        else if (c == u'\t')
            line += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

// Builds the result for a mistake: exit status 2, the program's name before the message, and
// options left at their defaults. Callers return it at once, so options already filled in are
// dropped with the unfinished result.
CommandLine usageError(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.exitStatus = kUsageStatus;
    result.error = QStringLiteral("selsort: ") + message;
    return result;
}

// Words one problem found by parseArray. The hint about what is accepted is translated once and
// closes each message, so the wording stays the same whichever problem was found.
QString arrayProblem(ArrayText::Problem problem, const QString& value) {
    const QString accepts = language::translate(
        "CommandLine",
        "it takes five whole numbers from 2 to 5 separated by commas, such as 5,4,3,2,2");
    switch (problem) {
    case ArrayText::Problem::None:
        break;
    case ArrayText::Problem::Empty:
        return language::translate("CommandLine", "--array is empty: %1").arg(accepts);
    // Value and hint go in through one arg call, which replaces both markers in a single pass. Two
    // chained calls would put the hint into a "%2" that was typed as part of the value.
    case ArrayText::Problem::WrongCount:
        return language::translate("CommandLine", "--array \"%1\" does not have five values: %2")
            .arg(shown(value), accepts);
    case ArrayText::Problem::NotANumber:
        return language::translate("CommandLine",
                                   "--array \"%1\" has a value that is not a whole number: %2")
            .arg(shown(value), accepts);
    case ArrayText::Problem::NotDealable:
        return language::translate("CommandLine", "--array \"%1\" has a value outside 2 to 5: %2")
            .arg(shown(value), accepts);
    }
    // None ends here with an empty text. The caller asks only after a problem other than None, so
    // no empty mistake is reported.
    return {};
}

// --check, --run, --trace with a FILE: the program's options, and none of the window's.
CommandLine programCommand(const QCommandLineParser& parser,
                           const std::array<const QCommandLineOption*, 6>& taken,
                           const std::array<const QCommandLineOption*, 5>& refused) {
    // The names are bound by position, so their order must match the braced list in
    // parseCommandLine. All six have the same pointer type, so two swapped entries would still
    // compile.
    const auto& [check, run, trace, input, steps, seed] = taken;
    const QStringList files = parser.positionalArguments();
    int modes = 0;
    for (const QCommandLineOption* mode : {check, run, trace})
        modes += parser.isSet(*mode) ? 1 : 0;
    // This comes before the name below is chosen, because that name can stand for one mode only.
    if (modes > 1)
        return usageError(language::translate(
            "CommandLine", "--check, --run and --trace each work on their own: give one of them"));
    // The caller comes here only with a mode set, and two modes were refused above, so neither
    // check nor run leaves trace.
    const QString name = QStringLiteral("--") + (parser.isSet(*check) ? QStringLiteral("check")
                                                 : parser.isSet(*run) ? QStringLiteral("run")
                                                                      : QStringLiteral("trace"));
    // Qt's parser counts a lone - as a positional argument, so standard input passes this test as
    // one file.
    if (files.size() != 1)
        return usageError(
            language::translate("CommandLine",
                                "%1 takes one Pascal program's FILE (- for standard input)")
                .arg(name));
    // An option that would have no effect is a mistake rather than silently ignored. The first one
    // set in the order of the list is named, not the first one typed.
    for (const QCommandLineOption* option : refused)
        if (parser.isSet(*option))
            return usageError(language::translate("CommandLine", "--%1 does nothing with %2 FILE")
                                  .arg(option->names().constFirst(), name));
    // Input, a step limit and a seed matter only to a program that is executed, so --check refuses
    // them while --run and --trace go on to read them.
    if (parser.isSet(*check))
        for (const QCommandLineOption* option : {input, steps, seed})
            if (parser.isSet(*option))
                return usageError(
                    language::translate("CommandLine", "--%1 does nothing with %2 FILE")
                        .arg(option->names().constFirst(), name));
    CommandLine result;
    // Only this function fills program, so a trace of a Pascal file differs from the plain
    // --trace, which leaves it empty.
    result.options.program = files.constFirst();
    result.options.check = parser.isSet(*check);
    result.options.run = parser.isSet(*run);
    result.options.trace = parser.isSet(*trace);
    result.options.input = parser.value(*input);
    // Without the option, steps stays an empty optional, which keeps "not given" apart from any
    // number that could be typed.
    if (parser.isSet(*steps)) {
        const QString value = parser.value(*steps);
        const WholeNumber number = parseWholeNumber(value.toStdString(), 1, 10000000);
        if (!number.ok())
            return usageError(
                language::translate(
                    "CommandLine",
                    "--steps \"%1\" is not valid: it takes a whole number from 1 to 10000000")
                    .arg(value));
        // The range was checked first, so the cast loses nothing: long holds at least 2147483647,
        // far above 10000000.
        result.options.steps = static_cast<long>(number.value);
    }
    if (parser.isSet(*seed)) {
        const QString value = parser.value(*seed);
        // The upper bound is the largest value of std::uint32_t, so an accepted seed passes the
        // cast below unchanged. One more, 4294967296, would wrap to 0 and is refused here instead.
        const WholeNumber number = parseWholeNumber(value.toStdString(), 0, 4294967295LL);
        if (!number.ok())
            return usageError(
                language::translate(
                    "CommandLine",
                    "--seed \"%1\" is not valid: it takes a whole number from 0 to 4294967295")
                    .arg(value));
        result.options.seed = static_cast<std::uint32_t>(number.value);
    }
    return result;
}

// --compare with its FILEs or example names, and one array or the sizes of random ones.
CommandLine compareCommand(const QCommandLineParser& parser,
                           const std::array<const QCommandLineOption*, 4>& taken,
                           const std::vector<const QCommandLineOption*>& refused) {
    // Bound by position again: the order must match the braced list at the call in
    // parseCommandLine.
    const auto& [array, sizes, arrays, seed] = taken;
    for (const QCommandLineOption* option : refused)
        if (parser.isSet(*option))
            return usageError(language::translate("CommandLine", "--%1 does nothing with --compare")
                                  .arg(option->names().constLast()));
    CommandLine result;
    // Names are taken as typed. Whether one is an example or a file is decided later by
    // runCompareCommand, so an unknown word is no usage mistake here.
    result.options.compare = parser.positionalArguments();
    if (result.options.compare.isEmpty())
        return usageError(language::translate(
            "CommandLine", "--compare takes the Pascal programs' FILEs or the examples' names"));
    // --sizes and --arrays describe random arrays, so either of them contradicts a given array.
    // Both may appear together, or just one with the other at its default.
    if (parser.isSet(*array) && (parser.isSet(*sizes) || parser.isSet(*arrays)))
        return usageError(language::translate(
            "CommandLine", "--compare runs on one array or on random ones: give --array or "
                           "--sizes and --arrays, not both"));
    if (parser.isSet(*array)) {
        const QString value = parser.value(*array);
        const QStringList parts = value.split(u',');
        for (const QString& part : parts) {
            const WholeNumber number = parseWholeNumber(part.trimmed().toStdString(), -1000, 1000);
            // A bad value empties the list, so the count test below reports it with the same
            // message as a wrong count. For "3,x,5,1,2,4" the 3 is stored, x fails, and the count
            // becomes 0, which is under 5.
            if (!number.ok()) {
                result.options.compareArray.clear();
                break;
            }
            result.options.compareArray.push_back(static_cast<int>(number.value));
        }
        const auto count = result.options.compareArray.size();
        // The limits 5 and 50 apply to how many values there are; -1000 and 1000 apply to each
        // value. The message spells out all four numbers, so it must change along with them.
        if (count < 5 || count > 50)
            return usageError(language::translate("CommandLine",
                                                  "--array \"%1\" is not valid with --compare: it "
                                                  "takes 5 to 50 whole numbers from -1000 to 1000 "
                                                  "separated by commas")
                                  .arg(shown(value)));
    }
    if (parser.isSet(*sizes)) {
        const QString value = parser.value(*sizes);
        // "5..50" splits into "5" and "50". A split gives at least one part, so taking the first
        // and the last is valid before the number of parts is known.
        const QStringList ends = value.split(QStringLiteral(".."));
        const WholeNumber from = parseWholeNumber(ends.constFirst().trimmed().toStdString(), 5, 50);
        const WholeNumber to = parseWholeNumber(ends.constLast().trimmed().toStdString(), 5, 50);
        // With "7" the first and last part are the same and both parse, so only the part count
        // refuses it; it also refuses "5..10..50". Equal ends such as 10..10 are accepted, while
        // 50..5 is not.
        if (ends.size() != 2 || !from.ok() || !to.ok() || from.value > to.value)
            return usageError(language::translate("CommandLine",
                                                  "--sizes \"%1\" is not valid: it takes two "
                                                  "sizes from 5 to 50 such as 5..50")
                                  .arg(shown(value)));
        result.options.smallest = static_cast<int>(from.value);
        result.options.largest = static_cast<int>(to.value);
    }
    if (parser.isSet(*arrays)) {
        const QString value = parser.value(*arrays);
        const WholeNumber number = parseWholeNumber(value.toStdString(), 1, 1000);
        if (!number.ok())
            return usageError(
                language::translate("CommandLine",
                                    "--arrays \"%1\" is not valid: it takes a whole number from 1 "
                                    "to 1000")
                    .arg(shown(value)));
        result.options.arrays = static_cast<int>(number.value);
    }
    if (parser.isSet(*seed)) {
        const QString value = parser.value(*seed);
        const WholeNumber number = parseWholeNumber(value.toStdString(), 0, 4294967295LL);
        if (!number.ok())
            return usageError(
                language::translate(
                    "CommandLine",
                    "--seed \"%1\" is not valid: it takes a whole number from 0 to 4294967295")
                    .arg(shown(value)));
        result.options.seed = static_cast<std::uint32_t>(number.value);
    }
    return result;
}

} // namespace

// Works without an application object, as it takes its arguments as a list and asks Qt only for
// things that need none. The order of the tests below is part of the behaviour: each branch that
// returns relies on what earlier ones have excluded.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Lets -array mean --array. In Qt's default mode a single dash starts a group of one-letter
    // options, so -array would be read as a, r, r, a, y.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(language::translate(
        "CommandLine",
        "Animates a short Pascal program that sorts five numbers by simplified selection sort, "
        "statement by statement. Press F1 in the window for every key."));
    // Our own help and version options: Qt's would add --help-all for options that this parser,
    // running before the application object, does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  language::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        language::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption array(
        QStringLiteral("array"),
        language::translate(
            "CommandLine",
            "Deal these five values (each 2 to 5, separated by commas) in every run."),
        QStringLiteral("A"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        language::translate(
            "CommandLine",
            "Deal the random arrays from seed N (0 to 4294967295), the same ones every time."),
        QStringLiteral("N"));
    const QCommandLineOption interval(
        QStringLiteral("interval"),
        language::translate(
            "CommandLine",
            "Step automatically every MS milliseconds (100 to 10000; 1000 by default)."),
        QStringLiteral("MS"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        language::translate("CommandLine", "Show the window F times as large (0.6 to 4, such as "
                                           "1.5 or 0.75), or as large as fits the screen."),
        QStringLiteral("F|fit"));
    // Takes no value, like --check and --run: a FILE after it is a positional argument, so other
    // options may stand between, as in --trace --steps 50 prog.pas. Whether such a FILE is present
    // decides which of the two kinds of trace is meant.
    const QCommandLineOption trace(
        QStringLiteral("trace"),
        language::translate(
            "CommandLine",
            "Write the trace table of one whole run as CSV to standard output, with no window."));
    // Here FILE is the option's own value, unlike the FILE of --check, --run and --trace, so it
    // does not appear among the positional arguments.
    const QCommandLineOption worksheet(
        QStringLiteral("worksheet"),
        language::translate(
            "CommandLine",
            "Write a worksheet of one whole run (the listing, the array and an empty trace table) "
            "to the PDF file FILE, with no window."),
        QStringLiteral("FILE"));
    const QCommandLineOption answers(
        QStringLiteral("answers"),
        language::translate("CommandLine",
                            "With --worksheet: add a page with the table filled in."));
    const QCommandLineOption check(
        QStringLiteral("check"),
        language::translate("CommandLine",
                            "Check the Pascal program in the FILE given after the options (- for "
                            "standard input): each error as FILE:LINE:COL: error: TEXT."));
    const QCommandLineOption run(
        QStringLiteral("run"),
        language::translate("CommandLine",
                            "Run the Pascal program in the FILE given after the options (- for "
                            "standard input) and write what it prints to standard output. With "
                            "--trace and a FILE: the program's trace table as CSV."));
    const QCommandLineOption input(
        QStringLiteral("input"),
        language::translate("CommandLine",
                            "With --run or --trace FILE: the numbers that read and readln read, "
                            "separated by blanks or new lines."),
        QStringLiteral("TEXT"));
    const QCommandLineOption steps(
        QStringLiteral("steps"),
        language::translate("CommandLine", "With --run or --trace FILE: stop the program after N "
                                           "statements (1 to 10000000; 100000 by default)."),
        QStringLiteral("N"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        language::translate("CommandLine",
                            "Show our own texts in Russian (ru) or English (en); by default "
                            "they follow the locale."),
        QStringLiteral("ru|en"));
    const QCommandLineOption listExamples(
        QStringLiteral("list-examples"),
        language::translate("CommandLine",
                            "Name the example programs, each with its title and file, and exit."));
    const QCommandLineOption example(
        QStringLiteral("example"),
        language::translate("CommandLine",
                            "Open the example program NAME (see --list-examples) in a window."),
        QStringLiteral("NAME"));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        language::translate(
            "CommandLine",
            "Run the sorting programs given after the options (FILEs or the examples' names) on "
            "the same arrays and write, as CSV to standard output, what each did: statements "
            "executed, comparisons (conditions that read a cell of the array), assignments to "
            "cells, and exchanges (t := a[p]; a[p] := a[q]; a[q] := t). With --array A (5 to 50 "
            "values) on that array; else on --arrays K random arrays (20 by default) of each of "
            "the --sizes, and on the best and worst arrays where the example names them."));
    const QCommandLineOption sizes(
        QStringLiteral("sizes"),
        language::translate("CommandLine",
                            "With --compare: the sizes of the random arrays, from 5 to 50 "
                            "(5..50 by default)."),
        QStringLiteral("FROM..TO"));
    const QCommandLineOption arrays(
        QStringLiteral("arrays"),
        language::translate("CommandLine",
                            "With --compare: how many random arrays of each size (1 to 1000; 20 "
                            "by default)."),
        QStringLiteral("K"));
    // Each option must be added before parse is called; one left out would be refused as unknown
    // when typed.
    parser.addOptions({help, version, array, seed, interval, scale, trace, worksheet, answers,
                       check, run, input, steps, listExamples, example, compare, sizes, arrays,
                       lang});

    // parse, unlike process, neither prints nor ends the program: it returns false for an unknown
    // option or a missing value and keeps the text for errorText. That text can quote what was
    // typed, so it goes through shown with a longer limit of 80.
    if (!parser.parse(arguments))
        return usageError(
            shown(parser.errorText(), 80) + u' ' +
            language::translate("CommandLine", "See selsort --help for the options."));
    CommandLine result;
    // Answered before any value is checked, so --help together with a bad --seed still shows the
    // help. An unknown option has already failed in parse. When several of the requests that only
    // print are given, help wins over version, and version over the list.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Exit;
        // Without an application object Qt cannot name the program in its usage line.
        QString text = parser.helpText();
        // Replaces the text up to the first line break, which is the usage line, and keeps the
        // description and the option list that follow.
        text.replace(0, text.indexOf(u'\n'),
                     language::translate("CommandLine", "Usage: selsort [options]"));
        result.output = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Exit;
        // The version is a static property of QCoreApplication, so it can be read with no
        // application object, but it has to be set before this function is called.
        result.output = QStringLiteral("selsort %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    if (parser.isSet(listExamples)) {
        result.action = CommandLine::Action::Exit;
        // One line for each example, with tabs between the fields, so titles may contain blanks
        // without breaking the columns.
        for (const examples::Example& e : examples::catalogue())
            result.output +=
                QStringLiteral("%1\t%2\t%3\n").arg(QLatin1String(e.name), e.titleText(), e.path());
        return result;
    }
    // Has to come before the positional arguments are judged below: here they are programs to
    // compare, and several of them, or words without .pas, are valid.
    if (parser.isSet(compare)) {
        // The other modes are in the refused list, so taking this branch first does not drop a
        // --run or --check unnoticed.
        CommandLine command = compareCommand(parser, {&array, &sizes, &arrays, &seed},
                                             {&interval, &scale, &trace, &worksheet, &answers,
                                              &check, &run, &input, &steps, &example});
        command.options.language = result.options.language;
        return command;
    }
    // From here on --compare is not set, so these two have nothing to act on.
    for (const QCommandLineOption* option : {&sizes, &arrays})
        if (parser.isSet(*option))
            return usageError(language::translate("CommandLine", "--%1 goes with --compare")
                                  .arg(option->names().constFirst()));
    const QStringList files = parser.positionalArguments();
    // Counts --trace even without a FILE, unlike programMode below. It only says that positional
    // arguments, if there are any, belong to one of these modes.
    const bool programModes = parser.isSet(check) || parser.isSet(run) || parser.isSet(trace);
    // A program to open in its own window is known by its extension; any other word stays a
    // mistake.
    const bool opening = !programModes && files.size() == 1 &&
                         files.constFirst().endsWith(QStringLiteral(".pas"), Qt::CaseInsensitive);
    // Two .pas files are refused as well, since one window opens one program. The words are joined
    // with blanks so that the message shows them all, up to the limit of shown.
    if (!files.isEmpty() && !programModes && !opening)
        return usageError(language::translate("CommandLine",
                                              "only options are taken, but \"%1\" was given. "
                                              "See selsort --help for the options.")
                              .arg(shown(parser.positionalArguments().join(u' '))));
    // Read before the program branch splits off, so that --check, --run and --trace with a FILE
    // get the language too; programCommand does not look at it.
    if (parser.isSet(lang)) {
        const QString value = parser.value(lang);
        const auto chosen = language::named(value);
        if (!chosen)
            return usageError(
                language::translate("CommandLine", "--lang \"%1\" is not valid: it takes ru or en")
                    .arg(shown(value)));
        result.options.language = chosen;
    }
    // --check and --run come here even without a FILE, so that programCommand can report that it
    // is needed. A bare --trace does not: it is valid on its own and goes on to the plain trace.
    const bool programMode = parser.isSet(check) || parser.isSet(run) ||
                             (parser.isSet(trace) && !parser.positionalArguments().isEmpty());
    if (programMode) {
        CommandLine command = programCommand(parser, {&check, &run, &trace, &input, &steps, &seed},
                                             {&array, &interval, &scale, &worksheet, &answers});
        command.options.language = result.options.language;
        return command;
    }
    // A --trace that gets this far has no FILE, so there is no program that could read the input
    // or be stopped after N statements.
    for (const QCommandLineOption* option : {&input, &steps})
        if (parser.isSet(*option))
            return usageError(
                language::translate("CommandLine", "--%1 goes with --run or --trace and a FILE")
                    .arg(option->names().constFirst()));
    if (parser.isSet(example)) {
        for (const QCommandLineOption* mode : {&trace, &worksheet, &answers})
            if (parser.isSet(*mode))
                return usageError(
                    language::translate("CommandLine", "--%1 does nothing with --example")
                        .arg(mode->names().constFirst()));
        const QString name = parser.value(example);
        const examples::Example* chosenExample = examples::find(name);
        // The message lists the names the catalogue knows, so a misspelt name can be corrected
        // without a second call.
        if (!chosenExample)
            return usageError(language::translate("CommandLine",
                                                  "--example \"%1\" is not an example: it takes "
                                                  "one of %2")
                                  .arg(shown(name), examples::names()));
        result.options.open = chosenExample->path();
        // The name is known but its file cannot be located, which is no mistake in the command
        // line, so the usual status 2 is replaced by 1.
        if (result.options.open.isEmpty()) {
            CommandLine missing = usageError(language::translate(
                "CommandLine", "the example programs are not installed: no folder holds them"));
            missing.exitStatus = 1;
            return missing;
        }
    }
    // Stricter than --array with --compare: exactly five values from 2 to 5, parsed by parseArray.
    // The compare branch has returned by now, so the two meanings of the option never meet.
    if (parser.isSet(array)) {
        const QString value = parser.value(array);
        const ArrayText parsed = parseArray(value.toStdString());
        if (parsed.problem != ArrayText::Problem::None)
            return usageError(arrayProblem(parsed.problem, value));
        result.options.array = parsed.values;
    }
    if (parser.isSet(seed)) {
        const QString value = parser.value(seed);
        const WholeNumber number = parseWholeNumber(value.toStdString(), 0, 4294967295LL);
        if (!number.ok())
            return usageError(
                language::translate(
                    "CommandLine",
                    "--seed \"%1\" is not valid: it takes a whole number from 0 to 4294967295")
                    .arg(shown(value)));
        result.options.seed = static_cast<std::uint32_t>(number.value);
    }
    if (parser.isSet(interval)) {
        const QString value = parser.value(interval);
        // The bounds are constants here, but the message below and the option's help text spell
        // them out, so a change to the constants needs both texts changed as well.
        const WholeNumber number =
            parseWholeNumber(value.toStdString(), kShortestInterval, kLongestInterval);
        if (!number.ok())
            return usageError(
                language::translate("CommandLine",
                                    "--interval \"%1\" is not valid: it takes a number of "
                                    "milliseconds from 100 to 10000")
                    .arg(shown(value)));
        result.options.interval = static_cast<int>(number.value);
    }
    if (parser.isSet(scale)) {
        const QString value = parser.value(scale);
        const ScaleText parsed = parseScale(value.toStdString());
        if (parsed.problem != ScaleText::Problem::None)
            return usageError(
                language::translate(
                    "CommandLine",
                    "--scale \"%1\" is not valid: it takes a factor from 0.6 to 4, such as 1.5, "
                    "or fit")
                    .arg(shown(value)));
        // The parsed result is kept whole rather than as a bare number, because the option accepts
        // the word fit besides a factor.
        result.options.scale = parsed;
    }
    if (parser.isSet(answers) && !parser.isSet(worksheet))
        return usageError(
            language::translate("CommandLine", "--answers goes with --worksheet FILE"));
    // Each of the two replaces the window with one output of its own. After this test the loop
    // below finds at most one of them set.
    if (parser.isSet(trace) && parser.isSet(worksheet))
        return usageError(language::translate(
            "CommandLine", "--trace and --worksheet each run on their own: give one of them"));
    for (const QCommandLineOption* mode : {&trace, &worksheet}) {
        if (!parser.isSet(*mode))
            continue;
        const QString name = QStringLiteral("--") + mode->names().constFirst();
        // Only these two modes object to the pair. A window start accepts --array and --seed
        // together and gets both.
        if (parser.isSet(array) && parser.isSet(seed))
            return usageError(
                language::translate("CommandLine",
                                    "%1 runs one array: give --array or --seed, not both")
                    .arg(name));
        // Checked only after both values have been parsed, so a malformed --interval is reported
        // as such before it is refused as out of place.
        for (const QCommandLineOption* windowOnly : {&interval, &scale})
            if (parser.isSet(*windowOnly))
                return usageError(
                    language::translate("CommandLine",
                                        "--%1 is for the window and does nothing with %2")
                        .arg(windowOnly->names().constFirst(), name));
    }
    result.options.trace = parser.isSet(trace);
    if (opening)
        result.options.open = files.constFirst();
    if (parser.isSet(worksheet)) {
        result.options.worksheet = parser.value(worksheet);
        // An empty name, as from --worksheet "", would leave the field equal to its default, and
        // the request could not be told from no worksheet at all.
        if (result.options.worksheet.isEmpty())
            return usageError(language::translate(
                "CommandLine", "--worksheet needs the name of the PDF file to write"));
        // --answers without --worksheet was refused above, so nothing is lost by copying it only
        // here.
        result.options.answers = parser.isSet(answers);
    }
    return result;
}
