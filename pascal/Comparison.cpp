/*
 * Measures sorting programs with the interpreter and turns their counts into rows that can be
 * written as CSV. Each text is first set to the wanted size and checked, then run on an array; the
 * first failure ends the comparison and is returned with the rows of the runs or jobs before it.
 * compareOn works through the programs on one given array in the caller's thread. compareSizes
 * deals its random arrays first, then spreads the pairs of program and size over threads, which
 * share read-only input, an atomic job counter and one result place per job.
 */
#include "Comparison.h"

#include "Lesson.h"
#include "Program.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <numeric>
#include <thread>

namespace pascal {
namespace {

// One program made ready for one size: after sized(), either program or failure is set. The
// constant is kept beside them because later run errors need it to be placed in the original text.
struct Sized {
    std::shared_ptr<const Program> program;
    std::optional<SizeConstant> constant;
    std::optional<ComparisonFailure> failure;
};

// Errors are told of the text as written, not of the one resized.
std::optional<Message> asWritten(const std::optional<Message>& error, const Sized& s, int size) {
    // Without a constant the text was checked unchanged, so the error's place already fits.
    if (!error || !s.constant)
        return error;
    return placedAsWritten(*error, *s.constant, size);
}

ComparisonFailure failureOf(const Contender& contender, std::size_t index, int size,
                            ComparisonFailure::Reason reason) {
    ComparisonFailure failure;
    failure.program = contender.name;
    failure.reason = reason;
    failure.size = size;
    failure.contender = index;
    return failure;
}

// A text without a size constant is checked as it stands; whether its array happens to fit is left
// to measure().
Sized sized(const Contender& contender, std::size_t index, int size) {
    Sized s;
    s.constant = sizeConstant(contender.text);
    const Checking checking =
        check(s.constant ? withSize(contender.text, *s.constant, size) : contender.text);
    if (!checking.ok()) {
        s.failure = failureOf(contender, index, size, ComparisonFailure::Reason::Check);
        // A check can fail with an empty error list, so front() is read only after this test.
        if (!checking.errors.empty())
            s.failure->error = asWritten(checking.errors.front(), s, size);
        return s;
    }
    s.program = checking.program;
    return s;
}

// Turns a measurement into a failure, or nullopt when the run went through. A wrong size is put
// down to the missing constant when there is none to set. A measuring problem takes precedence
// over a run error, but the error is still passed on with it.
std::optional<ComparisonFailure> failureOf(const Contender& contender, std::size_t index, int size,
                                           const Measurement& m, const Sized& s) {
    if (m.problem == Measurement::Problem::WrongSize && !s.constant)
        return failureOf(contender, index, size, ComparisonFailure::Reason::NoSize);
    if (m.problem == Measurement::Problem::None && !m.error)
        return std::nullopt;
    ComparisonFailure failure =
        failureOf(contender, index, size,
                  m.problem != Measurement::Problem::None ? ComparisonFailure::Reason::Measure
                                                          : ComparisonFailure::Reason::Run);
    failure.problem = m.problem;
    failure.error = asWritten(m.error, s, size);
    return failure;
}

// The counts are divided by `over`, the number of runs summed in them: 45 comparisons over 2
// arrays give 22.5. Single runs leave it at 1.
ComparisonRow rowOf(const std::string& program, int size, ComparisonRow::Kind kind, const Counts& c,
                    bool sorted, double over = 1) {
    // The values follow the order in which ComparisonRow declares its fields.
    return {program,
            size,
            kind,
            static_cast<double>(c.statements) / over,
            static_cast<double>(c.comparisons) / over,
            static_cast<double>(c.cellAssignments) / over,
            static_cast<double>(c.exchanges) / over,
            sorted};
}

// Equal neighbours count as ascending, so 1 2 2 passes, which matters for random values that
// repeat.
bool ascending(const Measurement& m) {
    return std::is_sorted(m.cells.begin(), m.cells.end());
}

// For size 4 this gives 1 2 3 4, or 4 3 2 1 when descending. None would come out ascending too, so
// atSize skips it beforehand.
std::vector<std::int32_t> ordered(Contender::Order order, int size) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(size));
    std::iota(values.begin(), values.end(), 1);
    if (order == Contender::Order::Descending)
        std::reverse(values.begin(), values.end());
    return values;
}

std::string number(double value, bool mean) {
    char text[32];
    std::snprintf(text, sizeof text, mean ? "%.2f" : "%.0f", value);
    return text;
}

// One job of compareSizes: a row of means over the random arrays, then a row each for the best and
// worst order the contender names. The program is checked once and its result used for all these
// runs.
Comparison atSize(const Contender& contender, std::size_t index, int size,
                  const std::vector<std::vector<std::int32_t>>& arrays) {
    Comparison result;
    const Sized s = sized(contender, index, size);
    if (s.failure) {
        result.failure = s.failure;
        return result;
    }
    Counts total;
    bool sorted = true;
    for (const auto& values : arrays) {
        const Measurement m = measure(s.program, values);
        // The assignment is meant: it stores the failure, if any, and tests it in one go.
        if ((result.failure = failureOf(contender, index, size, m, s)))
            return result;
        total.statements += m.counts.statements;
        total.comparisons += m.counts.comparisons;
        total.cellAssignments += m.counts.cellAssignments;
        total.exchanges += m.counts.exchanges;
        // One unsorted result marks the whole row, since the row stands for all the random runs.
        sorted = sorted && ascending(m);
    }
    result.rows.push_back(rowOf(contender.name, size, ComparisonRow::Kind::Random, total, sorted,
                                static_cast<double>(arrays.size())));
    const std::pair<Contender::Order, ComparisonRow::Kind> cases[] = {
        {contender.best, ComparisonRow::Kind::Best}, {contender.worst, ComparisonRow::Kind::Worst}};
    for (const auto& [order, kind] : cases) {
        if (order == Contender::Order::None)
            continue;
        const Measurement m = measure(s.program, ordered(order, size));
        if ((result.failure = failureOf(contender, index, size, m, s)))
            return result;
        result.rows.push_back(rowOf(contender.name, size, kind, m.counts, ascending(m)));
    }
    return result;
}

} // namespace

// Rows come in the order of the programs. A failure stops the loop, so later programs are not run,
// while the rows already made stay in the result.
Comparison compareOn(const std::vector<Contender>& programs,
                     const std::vector<std::int32_t>& values) {
    Comparison result;
    const int size = static_cast<int>(values.size());
    for (std::size_t index = 0; index < programs.size(); ++index) {
        const Contender& contender = programs[index];
        const Sized s = sized(contender, index, size);
        if (s.failure) {
            result.failure = s.failure;
            return result;
        }
        const Measurement m = measure(s.program, values);
        if ((result.failure = failureOf(contender, index, size, m, s)))
            return result;
        result.rows.push_back(
            rowOf(contender.name, size, ComparisonRow::Kind::Given, m.counts, ascending(m)));
    }
    return result;
}

Comparison compareSizes(const std::vector<Contender>& programs, int from, int to, int arrays,
                        const std::function<int(int)>& draw) {
    Comparison result;
    // Indexed by size - from, then by array. All drawing happens here, before a thread starts, so
    // `draw` needs no locking and its sequence does not depend on how the jobs are scheduled.
    std::vector<std::vector<std::vector<std::int32_t>>> dealt;
    for (int size = from; size <= to; ++size) {
        auto& ofSize = dealt.emplace_back();
        for (int k = 0; k < arrays; ++k) {
            auto& values = ofSize.emplace_back();
            for (int i = 0; i < size; ++i)
                values.push_back(draw(100));
        }
    }
    // A program whose size cannot be set would fail at some size of a range anyway, so it is
    // turned down before any job runs.
    for (std::size_t index = 0; index < programs.size(); ++index)
        if (!sizeConstant(programs[index].text)) {
            result.failure =
                failureOf(programs[index], index, from, ComparisonFailure::Reason::NoSize);
            return result;
        }
    // Each program at each size is a job of its own, its rows kept in the jobs' order.
    const int sizes = to - from + 1;
    // Jobs are numbered program by program: with sizes 3 to 5 and two programs there are 6, and
    // job 4 is program 1 at size 3 + 4 % 3 = 4, using dealt[1].
    const int jobs = static_cast<int>(programs.size()) * sizes;
    // Sized in full before the threads start, so each job writes its own element and the vector
    // never moves under them.
    std::vector<Comparison> done(static_cast<std::size_t>(jobs));
    std::atomic<int> next{0};
    const auto work = [&] {
        // The atomic increment hands each job number to one worker only; a worker stops once its
        // number reaches `jobs`.
        for (int job = next++; job < jobs; job = next++) {
            const int size = from + job % sizes;
            const auto index = static_cast<std::size_t>(job / sizes);
            done[static_cast<std::size_t>(job)] =
                atSize(programs[index], index, size, dealt[static_cast<std::size_t>(size - from)]);
        }
    };
    // hardware_concurrency may return 0, hence the lower bound of 1. The inner max keeps the upper
    // bound from falling below it when there are no programs.
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(jobs, 1));
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is itself a worker.
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    // Read only after every join. Going through the jobs in order makes the failure reported the
    // first by job number, not the first to happen.
    for (Comparison& part : done) {
        if (part.failure) {
            result.failure = std::move(part.failure);
            return result;
        }
        result.rows.insert(result.rows.end(), part.rows.begin(), part.rows.end());
    }
    return result;
}

const char* kindName(ComparisonRow::Kind kind) {
    switch (kind) {
    case ComparisonRow::Kind::Given:
        return "given";
    case ComparisonRow::Kind::Random:
        return "random";
    case ComparisonRow::Kind::Best:
        return "best";
    case ComparisonRow::Kind::Worst:
        return "worst";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Only Random rows hold means, so only they get decimals: 22.5 is written 22.50, while a single
// run's count of 22 stays 22.
std::string comparisonCsv(const std::vector<ComparisonRow>& rows) {
    std::string out =
        "program,size,array,statements,comparisons,cell_assignments,exchanges,sorted\r\n";
    for (const ComparisonRow& row : rows) {
        const bool mean = row.kind == ComparisonRow::Kind::Random;
        out += lesson::csvField(row.program) + ',' + std::to_string(row.size) + ',' +
               kindName(row.kind) + ',' + number(row.statements, mean) + ',' +
               number(row.comparisons, mean) + ',' + number(row.cellAssignments, mean) + ',' +
               number(row.exchanges, mean) + ',' + (row.sorted ? "yes" : "no") + "\r\n";
    }
    return out;
}

} // namespace pascal
