/*
 * Turns the statement a snapshot is about to execute into a question for the learner. The right
 * answer comes from running that statement on a throwaway copy of the demonstration, not from a
 * second set of rules. promptBefore gathers the values before and after the statement in a
 * Question of plain numbers, and lessonQuestion later words the question, its answers and its
 * reason from that Question alone. The session itself is read and not changed.
 */
#include "Questions.h"

#include "Choices.h"
#include "IdleTimer.h"
#include "Listing.h"
#include "Session.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// The right value and up to two wrong ones.
constexpr int kValueAnswers = 3;

// The copy never deals: the random fill is not asked about.
class NoRandom final : public Random {
public:
    int draw(int) override { return 0; }
};

// The last number on the screen: what the last write put there.
int lastWritten(const std::string& screen) {
    std::size_t end = screen.size();
    // ScreenText::write puts text before a final line break, so the number may be followed by CR
    // LF. For a screen ending in "    3    5" and a break, end stops just after the 5.
    while (end > 0 &&
           (screen[end - 1] == '\r' || screen[end - 1] == '\n' || screen[end - 1] == ' '))
        --end;
    std::size_t begin = end;
    while (begin > 0 && screen[begin - 1] >= '0' && screen[begin - 1] <= '9')
        --begin;
    // Stays 0 when no digit stands at the end of the text.
    int value = 0;
    for (std::size_t i = begin; i < end; ++i)
        value = value * 10 + (screen[i] - '0');
    return value;
}

// The right value among wrong ones a learner could mistake it for, smallest first.
void offerValues(Question& q, std::initializer_list<int> mistakes) {
    // The right value goes in first, so the limit on answers can't push it out.
    std::vector<int> answers{q.value};
    const auto offer = [&answers](int value) {
        // Drops values outside the allowed range, repeats, and whatever comes after the list is
        // full.
        if (answers.size() < kValueAnswers && value >= kLowestValue && value <= kHighestValue &&
            std::find(answers.begin(), answers.end(), value) == answers.end())
            answers.push_back(value);
    };
    for (int value : mistakes)
        offer(value);
    // Neighbours fill the places that the likely mistakes left open. With value 4 and mistakes 4
    // and 3, the 4 is a repeat, 3 goes in, and then 5 if the range allows it: 3, 4, 5 with right =
    // 1.
    for (int value : {q.value + 1, q.value - 1, q.value + 2, q.value - 2})
        offer(value);
    std::sort(answers.begin(), answers.end());
    q.answers = answers;
    // Looked up after the sort, which may have moved the right value from the front.
    q.right =
        static_cast<int>(std::find(answers.begin(), answers.end(), q.value) - answers.begin());
}

// Needs q.nextLine set beforehand and present in lines, because right is its index once they are
// sorted.
void offerLines(Question& q, const std::array<int, 3>& lines) {
    q.answers.assign(lines.begin(), lines.end());
    std::sort(q.answers.begin(), q.answers.end());
    q.right = static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.nextLine) -
                               q.answers.begin());
}

// Yes comes first, so the index of the right answer is 0 for yes and 1 for no, the reverse of the
// answer values.
void offerYesNo(Question& q, bool yes) {
    q.answers = {1, 0};
    q.right = yes ? 0 : 1;
}

} // namespace

Prompt promptBefore(const Snapshot& state) {
    const int step = state.nextStep;
    const StepInfo& info = stepInfo(step);
    // Must return before the copy runs: NoRandom would deal a made-up value and the question would
    // give it as the right one.
    if (info.kind == StepKind::Deal)
        return {std::nullopt, NoQuestion::RandomFill};

    // The copy gets its own timer and random source, so trying the statement neither starts a real
    // timer nor uses up a random number. Both are declared before the copy, which keeps references
    // to them.
    IdleTimer timer;
    NoRandom random;
    Demonstration copy(timer, random);
    copy.restore(state);
    copy.DoNextStep();

    Question q;
    q.step = step;
    q.line = Demonstration::lineOfStep(step);
    q.x = state.x;
    q.y = state.y;
    // x and y are 0 until their loops first set them, and indexing m outside 1 to 5 throws; such a
    // cell is recorded as 0.
    q.cellX = state.x >= 1 && state.x <= kCells ? state.m[state.x] : 0;
    q.cellY = state.y >= 1 && state.y <= kCells ? state.m[state.y] : 0;
    q.temp = state.temp;
    q.nextLine = Demonstration::lineOfStep(copy.nextStep());
    // Takes the counter after the statement, while q.x and q.y keep it from before. The question
    // quotes the old value and the reason the new one.
    const auto loopHeader = [&](StoreTarget variable, int last) {
        q.target = variable;
        q.value = variable == StoreTarget::X ? copy.valueX() : copy.valueY();
        q.last = last;
    };

    switch (info.kind) {
    case StepKind::LoopNext:
        loopHeader(info.target, info.last);
        // A first entry of 0 marks a loop header that has no list of candidate lines.
        if (info.nextLines[0] == 0) {
            // A loop over one statement: whether it runs again is the question.
            q.kind = QuestionKind::LoopAgain;
            offerYesNo(q, q.nextLine == q.line + 1);
        } else {
            // The sort's loops can go three ways from a learner's view: ask for the line.
            q.kind = QuestionKind::NextLine;
            offerLines(q, info.nextLines);
        }
        break;
    case StepKind::Compare:
        q.kind = QuestionKind::Comparison;
        // The copy makes the comparison: it goes on to the first exchange statement exactly when
        // the condition holds.
        offerYesNo(q, q.nextLine == Demonstration::lineOfStep(step::kSaveTemp));
        break;
    case StepKind::Store:
        q.kind = QuestionKind::StoredValue;
        q.target = info.target;
        switch (info.target) {
        case StoreTarget::Temp:
            q.value = copy.valueTemp();
            // The likely mistakes are the other cell, m[y], and the value temp still has from
            // before.
            offerValues(q, {q.cellY, q.temp});
            break;
        case StoreTarget::CellX:
            q.value = copy.array()[state.x];
            // In the listing, temp := m[x] has just run, so these two are equal and the second is
            // dropped as a repeat; a neighbouring value takes its place.
            offerValues(q, {q.cellX, q.temp});
            break;
        default:
            // Other targets are handled as m[y] := temp, where the likely mistake is the value
            // m[y] had before.
            q.value = copy.array()[state.y];
            offerValues(q, {q.cellY, q.cellX});
            break;
        }
        break;
    case StepKind::Write:
        q.kind = QuestionKind::Written;
        q.target = StoreTarget::CellX;
        // Read from the screen text, since the question is about what appears there.
        q.value = lastWritten(copy.display().Memo1.text());
        // The wrong answers offered first are the cells to the left and right of m[x], with 0
        // where the array has no such cell.
        offerValues(q, {state.x > 1 ? state.m[state.x - 1] : 0,
                        state.x < kCells ? state.m[state.x + 1] : 0});
        break;
    default:
        return {std::nullopt, NoQuestion::NothingToPredict};
    }
    return {q, NoQuestion::NothingToPredict};
}

Prompt promptOf(const Session& session) {
    // Position 0 means no statement has run yet; an ended run has been stopped or has executed its
    // last statement.
    if (session.position() == 0 || session.ended())
        return {std::nullopt, NoQuestion::NoRun};
    return promptBefore(session.demonstration().snapshot());
}

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP marks below, or the translations collected
// under that context would not be found.
constexpr const char* kWindow = "QuestionsWindow";

lesson::Words said(const char* pattern, std::vector<std::string> args = {}) {
    return {kWindow, pattern, std::move(args), false};
}

std::string statementOf(int line) {
    // lineOfStep gives 0 for a step without a line, which becomes empty text here.
    if (line < 1 || line > kListingLines)
        return {};
    std::string_view text = listing()[line].text;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == ';'))
        text.remove_suffix(1);
    return std::string(text);
}

std::string variableName(StoreTarget v) {
    return v == StoreTarget::Y ? "y" : "x";
}

std::string number(int n) {
    return std::to_string(n);
}

lesson::Words questionWords(const Question& q) {
    const std::string counter = variableName(q.target);
    // The counter before the loop header runs. It is worked out for the other kinds of question
    // too, but they don't use it.
    const std::string counted = number(q.target == StoreTarget::Y ? q.y : q.x);
    switch (q.kind) {
    case QuestionKind::LoopAgain:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow", "%1 = %2 now. Will the loop run again?"),
                    {counter, counted});
    case QuestionKind::NextLine:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow",
                                      "%1 = %2 now. Which line runs after this loop header?"),
                    {counter, counted});
    case QuestionKind::Comparison:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow", "m[%1] > m[%2]: %3 > %4, true or false?"),
                    {number(q.x), number(q.y), number(q.cellX), number(q.cellY)});
    case QuestionKind::StoredValue:
        return said(
            QT_TRANSLATE_NOOP("QuestionsWindow", "x = %1, y = %2. What value will %3 store?"),
            {number(q.x), number(q.y), statementOf(q.line)});
    case QuestionKind::Written:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow",
                                      "x = %1. What number will write(m[x]:5) put on the screen?"),
                    {number(q.x)});
    }
    return {};
}

lesson::Words answerWords(const Question& q, int value) {
    switch (q.kind) {
    case QuestionKind::LoopAgain:
        // The values are the 1 and 0 that offerYesNo put in the answers.
        return value ? said(QT_TRANSLATE_NOOP("QuestionsWindow", "yes"))
                     : said(QT_TRANSLATE_NOOP("QuestionsWindow", "no"));
    case QuestionKind::Comparison:
        return value ? said(QT_TRANSLATE_NOOP("QuestionsWindow", "true"))
                     : said(QT_TRANSLATE_NOOP("QuestionsWindow", "false"));
    case QuestionKind::NextLine:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow", "line %1 (%2)"),
                    {number(value), statementOf(value)});
    case QuestionKind::StoredValue:
    case QuestionKind::Written:
        break;
    }
    // A bare number has no words to translate, so its pattern is not marked.
    return said("%1", {number(value)});
}

lesson::Words whyWords(const Question& q) {
    switch (q.kind) {
    case QuestionKind::LoopAgain:
    case QuestionKind::NextLine: {
        std::vector<std::string> args{variableName(q.target), number(q.value), number(q.last),
                                      number(q.nextLine)};
        // The counter has already advanced. With last = 5, a value of 5 still runs the body, and 6
        // ends the loop.
        return q.value <= q.last
                   ? said(QT_TRANSLATE_NOOP("QuestionsWindow",
                                            "%1 becomes %2, not more than %3, so the loop runs "
                                            "again and line %4 is next."),
                          std::move(args))
                   : said(QT_TRANSLATE_NOOP("QuestionsWindow",
                                            "%1 becomes %2, more than %3, so "
                                            "the loop ends and line %4 is next."),
                          std::move(args));
    }
    case QuestionKind::Comparison: {
        std::vector<std::string> args{number(q.x), number(q.cellX), number(q.y), number(q.cellY)};
        // The same strict test as the listing's: for two equal cells, say 3 and 3, the exchange is
        // skipped.
        return q.cellX > q.cellY
                   ? said(QT_TRANSLATE_NOOP(
                              "QuestionsWindow",
                              "m[%1] = %2 is greater than m[%3] = %4, so the two are exchanged."),
                          std::move(args))
                   : said(QT_TRANSLATE_NOOP("QuestionsWindow", "m[%1] = %2 is not greater than "
                                                               "m[%3] = %4, so the exchange is "
                                                               "skipped."),
                          std::move(args));
    }
    case QuestionKind::StoredValue:
        switch (q.target) {
        case StoreTarget::Temp:
            return said(
                QT_TRANSLATE_NOOP("QuestionsWindow", "temp := m[%1] copies m[%1], which is %2."),
                {number(q.x), number(q.value)});
        case StoreTarget::CellX:
            return said(
                QT_TRANSLATE_NOOP("QuestionsWindow", "m[%1] := m[%2] copies m[%2], which is %3."),
                {number(q.x), number(q.y), number(q.value)});
        // Here the target cell is m[y], so %1 is y, while the other two assignments start with x.
        default:
            return said(
                QT_TRANSLATE_NOOP("QuestionsWindow", "m[%1] := temp copies temp, which is %2."),
                {number(q.y), number(q.value)});
        }
    case QuestionKind::Written:
        return said(QT_TRANSLATE_NOOP("QuestionsWindow",
                                      "m[%1] = %2, so %2 appears, right-aligned in five places."),
                    {number(q.x), number(q.value)});
    }
    return {};
}

// The two enums share a name but not all their members: Comparison here is Condition in the
// lesson.
lesson::QuestionKind kindOf(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::NextLine:
        return lesson::QuestionKind::NextLine;
    case QuestionKind::LoopAgain:
        return lesson::QuestionKind::LoopAgain;
    case QuestionKind::Comparison:
        return lesson::QuestionKind::Condition;
    case QuestionKind::StoredValue:
        return lesson::QuestionKind::StoredValue;
    case QuestionKind::Written:
        break;
    }
    return lesson::QuestionKind::Written;
}

} // namespace

lesson::Question lessonQuestion(const Question& q) {
    lesson::Question asked;
    asked.kind = kindOf(q.kind);
    asked.line = q.line;
    asked.text = statementOf(q.line);
    asked.question = questionWords(q);
    // Keeps the order of the answers, so the index in right stays valid for the worded list.
    for (int value : q.answers)
        asked.answers.push_back(answerWords(q, value));
    asked.right = q.right;
    asked.why = whyWords(q);
    return asked;
}

lesson::Prompt lessonPrompt(const Prompt& prompt) {
    // Without a question, the reason for its absence is still passed on.
    if (!prompt.question)
        return {std::nullopt, prompt.none};
    return {lessonQuestion(*prompt.question), prompt.none};
}
