/*
 * Runs a Pascal program from the command line, with the source taken from a file or from a stream.
 * The text is read with a size limit and checked, and only a program without errors goes to the
 * machine. From there it is either run to its end and its output printed, or stepped through by
 * writeTrace(), which writes a CSV record per step. Messages pass through placed() and
 * inLocalEncoding() on their way to the error stream.
 */
#include "ProgramCommand.h"

#include "Language.h"
#include "Machine.h"
#include "PascalWords.h"
#include "ProcessRandom.h"
#include "Program.h"
#include "SafeWrite.h"
#include "Trace.h"
#include "TraceCommand.h"
#include "TraceExport.h"

#include <cerrno>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kTracedCells = 20;

// At most one byte more than the reader takes, so that a huge file or stream is refused
// without being read whole.
bool readAll(const QString& name, std::istream& in, std::string& bytes, QString& reason) {
    const auto limit = static_cast<qint64>(pascal::kMostBytes) + 1;
    if (name == QStringLiteral("-")) {
        bytes.resize(static_cast<std::size_t>(limit));
        // Reaching the end early sets the stream's fail state, which is no error here: gcount()
        // says how much came, and the buffer is cut to that. An empty stream gives an empty text
        // and success.
        in.read(bytes.data(), limit);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return true;
    }
    QByteArray data;
    if (!readRegularFile(name, limit, &data, &reason))
        return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

std::string record(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The comma goes before each field but the first, so an empty field still keeps its
        // column.
        if (i > 0)
            line += ',';
        line += CsvWriter::field(fields[i]);
    }
    return line + "\r\n";
}

// A column per scalar in declaration order, one per cell (the first kTracedCells of an array and
// a column that says how many are left out), then the output. False when the stream failed: the
// run goes no further than what was written.
bool writeTrace(pascal::Machine& machine, std::ostream& out) {
    const pascal::Program& program = machine.program();
    std::vector<std::string> header{"step", "line", "statement", "effect"};
    // These three vectors run in step with the header's columns after the first four. Whatever
    // adds a column between those and "output" must add to all of them; slot -1 marks a column
    // without a value.
    std::vector<int> slots;
    std::vector<bool> boolean;
    std::vector<const pascal::Type*> types;
    for (const pascal::Variable& var : program.variables) {
        if (!var.array) {
            header.push_back(var.name);
            slots.push_back(var.slot);
            boolean.push_back(var.cellType(0).boolean());
            types.push_back(var.type);
            continue;
        }
        const int shown = std::min(var.cells(), kTracedCells);
        for (int i = 0; i < shown; ++i) {
            header.push_back(var.cellName(i));
            slots.push_back(var.slot + i);
            boolean.push_back(var.cellType(i).boolean());
            types.push_back(&var.cellType(i));
        }
        // An array indexed 1..1000 shows 20 cells, so low + shown is 21 and the extra column is
        // headed with the range m[21..1000].
        if (var.cells() > shown) {
            const pascal::Type& type = *var.type;
            // One dimension as m[201..1000]; more, from the first cell left out to the last.
            const QString range =
                type.element->kind == pascal::TypeKind::Array
                    ? QString::fromStdString(var.cellName(shown) + ".." +
                                             var.cellName(var.cells() - 1))
                    : QString::fromStdString(var.name) +
                          QStringLiteral("[%1..%2]")
                              .arg(QString::fromStdString(type.index->indexText(type.low + shown)),
                                   QString::fromStdString(type.index->indexText(type.high)));
            header.push_back(
                inLocalEncoding(language::translate("ProgramCommand", "%1: not shown").arg(range)));
            slots.push_back(-1);
            boolean.push_back(false);
            types.push_back(nullptr);
        }
    }
    header.push_back("output");
    out << record(header);
    long number = 0;
    while (out && !machine.finished()) {
        const pascal::Step step = machine.step();
        // A step that fails still gets its record, with the error's text in the effect column.
        std::vector<std::string> fields{std::to_string(++number), std::to_string(step.line),
                                        step.statement,
                                        step.error ? step.error->english() : step.effect.english()};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const int slot = slots[i];
            // The test for -1 must come first, since the cast would turn it into a huge index. A
            // variable not yet given a value leaves an empty field, not a 0.
            if (slot < 0 || !machine.state().given[static_cast<std::size_t>(slot)]) {
                fields.emplace_back();
                continue;
            }
            const std::int64_t value = machine.value(slot);
            fields.push_back(boolean[i] ? (value ? "TRUE" : "FALSE") : types[i]->valueText(value));
        }
        fields.push_back(step.written);
        out << record(fields);
    }
    // Buffered output may fail only when flushed, so this comes before the stream's state is
    // returned.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

int runProgramCommand(const StartOptions& options, std::istream& in, std::ostream& out,
                      std::ostream& errors) {
    const QString file =
        options.program == QStringLiteral("-") ? QStringLiteral("<stdin>") : options.program;
    std::string bytes;
    QString reason;
    if (!readAll(options.program, in, bytes, reason)) {
        errors << inLocalEncoding(
                      language::translate("ProgramCommand", "selsort: cannot read %1: %2")
                          .arg(file, reason))
               << '\n';
        return 1;
    }
    const pascal::Checking checking = pascal::check(bytes);
    // All errors found are printed before the return, not just the first.
    for (const pascal::Message& error : checking.errors)
        errors << inLocalEncoding(placed(file, error, "error")) << '\n';
    if (!checking.ok())
        return 1;
    if (options.check)
        return 0;

    // The same seed gives the same sequence of draws, so a run can be repeated; without one the
    // seed comes from ProcessRandom::clockSeed().
    std::mt19937 generator(options.seed ? *options.seed : ProcessRandom::clockSeed());
    const auto draw = [&generator](int range) {
        // The bounds are inclusive: draw(6) gives 0 to 5. `range` must be at least 1, or the
        // distribution's bounds would cross.
        return std::uniform_int_distribution<int>(0, range - 1)(generator);
    };
    pascal::Machine machine(checking.program, options.input.toStdString(), draw,
                            options.steps.value_or(pascal::kDefaultStepLimit));
    bool written = true;
    if (options.trace) {
        // Cleared so that an error left by an earlier call is not reported as the reason for a
        // failed write.
        errno = 0;
        if (!writeTrace(machine, out))
            return traceNotWritten(errors, errno);
    } else {
        // The output is printed after the run, so what a program wrote before a run-time error
        // still comes out ahead of that error's message.
        while (!machine.finished())
            machine.step();
        errno = 0;
        out << machine.output();
        out.flush();
        // A failed write does not return here: a run-time error is still reported below, and the
        // status is 1 either way.
        written = static_cast<bool>(out);
        if (!written)
            errors << inLocalEncoding(language::translate("ProgramCommand",
                                                          "selsort: cannot write what the program "
                                                          "printed to standard output: %1")
                                          .arg(writeFailure(errno)))
                   << '\n';
    }
    if (const auto& error = machine.error()) {
        errors << inLocalEncoding(placed(file, *error, "run-time error")) << '\n';
        return 1;
    }
    return written ? 0 : 1;
}

// A message with a place reads like "a.pas:3:7: error: ..."; one whose line is 0 or less leaves
// out both numbers.
QString placed(const QString& file, const pascal::Message& message, const char* kind) {
    // The form compilers use, so that editors can go to the place; the kind stays English.
    if (message.line <= 0)
        return QStringLiteral("%1: %2: %3").arg(file, QLatin1String(kind), wordsOf(message));
    return QStringLiteral("%1:%2:%3: %4: %5")
        .arg(file)
        .arg(message.line)
        .arg(message.column)
        .arg(QLatin1String(kind), wordsOf(message));
}

std::string inLocalEncoding(const QString& text) {
    return text.toLocal8Bit().toStdString();
}
