#include "Comparison.h"

#include "Program.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <numeric>
#include <thread>

namespace pascal {
namespace {

struct Sized {
    std::shared_ptr<const Program> program;
    std::optional<ComparisonFailure> failure;
};

Sized sized(const Contender& contender, int size) {
    const std::optional<std::string> text = withSize(contender.text, size);
    const Checking checking = check(text ? *text : contender.text);
    if (!checking.ok()) {
        ComparisonFailure failure{contender.name, ComparisonFailure::Reason::Check, size, {}, {}};
        if (!checking.errors.empty())
            failure.error = checking.errors.front();
        return {nullptr, failure};
    }
    return {checking.program, std::nullopt};
}

std::optional<ComparisonFailure> failureOf(const Contender& contender, int size,
                                           const Measurement& m, bool sizeSet) {
    if (m.problem == Measurement::Problem::WrongSize && !sizeSet)
        return ComparisonFailure{contender.name, ComparisonFailure::Reason::NoSize, size, {}, {}};
    if (m.problem != Measurement::Problem::None)
        return ComparisonFailure{contender.name, ComparisonFailure::Reason::Measure, size,
                                 m.problem, m.error};
    if (m.error)
        return ComparisonFailure{contender.name, ComparisonFailure::Reason::Run, size, m.problem,
                                 m.error};
    return std::nullopt;
}

ComparisonRow rowOf(const std::string& program, int size, ComparisonRow::Kind kind, const Counts& c,
                    double over = 1) {
    return {program,
            size,
            kind,
            static_cast<double>(c.statements) / over,
            static_cast<double>(c.comparisons) / over,
            static_cast<double>(c.cellAssignments) / over,
            static_cast<double>(c.exchanges) / over};
}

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

Comparison atSize(const Contender& contender, int size,
                  const std::vector<std::vector<std::int32_t>>& arrays) {
    Comparison result;
    const Sized s = sized(contender, size);
    if (s.failure) {
        result.failure = s.failure;
        return result;
    }
    Counts total;
    for (const auto& values : arrays) {
        const Measurement m = measure(s.program, values);
        if ((result.failure = failureOf(contender, size, m, true)))
            return result;
        total.statements += m.counts.statements;
        total.comparisons += m.counts.comparisons;
        total.cellAssignments += m.counts.cellAssignments;
        total.exchanges += m.counts.exchanges;
    }
    result.rows.push_back(rowOf(contender.name, size, ComparisonRow::Kind::Random, total,
                                static_cast<double>(arrays.size())));
    const std::pair<Contender::Order, ComparisonRow::Kind> cases[] = {
        {contender.best, ComparisonRow::Kind::Best}, {contender.worst, ComparisonRow::Kind::Worst}};
    for (const auto& [order, kind] : cases) {
        if (order == Contender::Order::None)
            continue;
        const Measurement m = measure(s.program, ordered(order, size));
        if ((result.failure = failureOf(contender, size, m, true)))
            return result;
        result.rows.push_back(rowOf(contender.name, size, kind, m.counts));
    }
    return result;
}

} // namespace

Comparison compareOn(const std::vector<Contender>& programs,
                     const std::vector<std::int32_t>& values) {
    Comparison result;
    const int size = static_cast<int>(values.size());
    for (const Contender& contender : programs) {
        const Sized s = sized(contender, size);
        if (s.failure) {
            result.failure = s.failure;
            return result;
        }
        const Measurement m = measure(s.program, values);
        if ((result.failure =
                 failureOf(contender, size, m, withSize(contender.text, size).has_value())))
            return result;
        result.rows.push_back(rowOf(contender.name, size, ComparisonRow::Kind::Given, m.counts));
    }
    return result;
}

Comparison compareSizes(const std::vector<Contender>& programs, int from, int to, int arrays,
                        const std::function<int(int)>& draw) {
    Comparison result;
    std::vector<std::vector<std::vector<std::int32_t>>> dealt;
    for (int size = from; size <= to; ++size) {
        auto& ofSize = dealt.emplace_back();
        for (int k = 0; k < arrays; ++k) {
            auto& values = ofSize.emplace_back();
            for (int i = 0; i < size; ++i)
                values.push_back(draw(100));
        }
    }
    for (const Contender& contender : programs)
        if (!withSize(contender.text, from)) {
            result.failure =
                ComparisonFailure{contender.name, ComparisonFailure::Reason::NoSize, from, {}, {}};
            return result;
        }
    // Each program at each size is a job of its own, its rows kept in the jobs' order.
    const int sizes = to - from + 1;
    const int jobs = static_cast<int>(programs.size()) * sizes;
    std::vector<Comparison> done(static_cast<std::size_t>(jobs));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int job = next++; job < jobs; job = next++) {
            const int size = from + job % sizes;
            done[static_cast<std::size_t>(job)] =
                atSize(programs[static_cast<std::size_t>(job / sizes)], size,
                       dealt[static_cast<std::size_t>(size - from)]);
        }
    };
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(jobs, 1));
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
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
    return "";
}

std::string comparisonCsv(const std::vector<ComparisonRow>& rows) {
    std::string out = "program,size,array,statements,comparisons,cell_assignments,exchanges\r\n";
    for (const ComparisonRow& row : rows) {
        std::string name = row.program;
        if (name.find_first_of(",\"\r\n") != std::string::npos) {
            std::string quoted = "\"";
            for (const char c : name)
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            name = quoted + '"';
        }
        const bool mean = row.kind == ComparisonRow::Kind::Random;
        out += name + ',' + std::to_string(row.size) + ',' + kindName(row.kind) + ',' +
               number(row.statements, mean) + ',' + number(row.comparisons, mean) + ',' +
               number(row.cellAssignments, mean) + ',' + number(row.exchanges, mean) + "\r\n";
    }
    return out;
}

} // namespace pascal
