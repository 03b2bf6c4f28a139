#include "Questions.h"

#include "Choices.h"
#include "IdleTimer.h"
#include "Session.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr int kValueAnswers = 3;

// The copy never deals: the random fill is not asked about.
class NoRandom final : public Random {
public:
    int draw(int) override { return 0; }
};

// The last number on the screen: what the last write put there.
int lastWritten(const std::string& screen) {
    std::size_t end = screen.size();
    while (end > 0 &&
           (screen[end - 1] == '\r' || screen[end - 1] == '\n' || screen[end - 1] == ' '))
        --end;
    std::size_t begin = end;
    while (begin > 0 && screen[begin - 1] >= '0' && screen[begin - 1] <= '9')
        --begin;
    int value = 0;
    for (std::size_t i = begin; i < end; ++i)
        value = value * 10 + (screen[i] - '0');
    return value;
}

// The right value among wrong ones a learner could mistake it for, smallest first.
void offerValues(Question& q, std::initializer_list<int> mistakes) {
    std::vector<int> answers{q.value};
    const auto offer = [&answers](int value) {
        if (answers.size() < kValueAnswers && value >= kLowestValue && value <= kHighestValue &&
            std::find(answers.begin(), answers.end(), value) == answers.end())
            answers.push_back(value);
    };
    for (int value : mistakes)
        offer(value);
    for (int value : {q.value + 1, q.value - 1, q.value + 2, q.value - 2})
        offer(value);
    std::sort(answers.begin(), answers.end());
    q.answers = answers;
    q.right =
        static_cast<int>(std::find(answers.begin(), answers.end(), q.value) - answers.begin());
}

void offerLines(Question& q, const std::array<int, 3>& lines) {
    q.answers.assign(lines.begin(), lines.end());
    std::sort(q.answers.begin(), q.answers.end());
    q.right = static_cast<int>(std::find(q.answers.begin(), q.answers.end(), q.nextLine) -
                               q.answers.begin());
}

void offerYesNo(Question& q, bool yes) {
    q.answers = {1, 0};
    q.right = yes ? 0 : 1;
}

} // namespace

Prompt promptBefore(const Snapshot& state) {
    const int step = state.nextStep;
    const StepInfo& info = stepInfo(step);
    if (info.kind == StepKind::Deal)
        return {std::nullopt, NoQuestion::RandomFill};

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
    q.cellX = state.x >= 1 && state.x <= kCells ? state.m[state.x] : 0;
    q.cellY = state.y >= 1 && state.y <= kCells ? state.m[state.y] : 0;
    q.temp = state.temp;
    q.nextLine = Demonstration::lineOfStep(copy.nextStep());
    const auto loopHeader = [&](StoreTarget variable, int last) {
        q.target = variable;
        q.value = variable == StoreTarget::X ? copy.valueX() : copy.valueY();
        q.last = last;
    };

    switch (info.kind) {
    case StepKind::LoopNext:
        loopHeader(info.target, info.last);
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
        offerYesNo(q, q.nextLine == Demonstration::lineOfStep(step::kSaveTemp));
        break;
    case StepKind::Store:
        q.kind = QuestionKind::StoredValue;
        q.target = info.target;
        switch (info.target) {
        case StoreTarget::Temp:
            q.value = copy.valueTemp();
            offerValues(q, {q.cellY, q.temp});
            break;
        case StoreTarget::CellX:
            q.value = copy.array()[state.x];
            offerValues(q, {q.cellX, q.temp});
            break;
        default:
            q.value = copy.array()[state.y];
            offerValues(q, {q.cellY, q.cellX});
            break;
        }
        break;
    case StepKind::Write:
        q.kind = QuestionKind::Written;
        q.target = StoreTarget::CellX;
        q.value = lastWritten(copy.display().Memo1.text());
        offerValues(q, {state.x > 1 ? state.m[state.x - 1] : 0,
                        state.x < kCells ? state.m[state.x + 1] : 0});
        break;
    default:
        return {std::nullopt, NoQuestion::NothingToPredict};
    }
    return {q, NoQuestion::NothingToPredict};
}

Prompt promptOf(const Session& session) {
    if (session.position() == 0 || session.ended())
        return {std::nullopt, NoQuestion::NoRun};
    return promptBefore(session.demonstration().snapshot());
}

void QuestionScore::follow(std::uint64_t run) {
    if (run == m_run)
        return;
    m_run = run;
    m_answers.clear();
}

bool QuestionScore::answer(int statement, int chosen, bool right) {
    return m_answers.try_emplace(statement, Answer{chosen, right}).second;
}

std::optional<QuestionScore::Answer> QuestionScore::answerAt(int statement) const {
    const auto found = m_answers.find(statement);
    if (found == m_answers.end())
        return std::nullopt;
    return found->second;
}

int QuestionScore::right() const {
    return static_cast<int>(std::count_if(m_answers.begin(), m_answers.end(),
                                          [](const auto& a) { return a.second.right; }));
}
