/*
 * Plays a fixed listing one statement at a time: deal five values, write them, sort them by
 * exchanges and write them again. NextStep is the program counter; runStep() carries out its
 * statement on the variables and the display together, then picks the successor, so loops are
 * jumps between step numbers. Start, Next, Auto and the timer tick lead to DoNextStep(). The timer
 * works as a one-shot, switched off by the tick and on again after the step.
 */
#include "Demonstration.h"

#include <cstdio>

ControlState controlStateOf(const Buttons& buttons) {
    if (buttons == kIdleButtons)
        return ControlState::Idle;
    if (buttons == kManualButtons)
        return ControlState::Manual;
    if (buttons == kAutomaticButtons)
        return ControlState::Automatic;
    return ControlState::None;
}

std::string decimal(int value) {
    return std::to_string(value);
}

// Right-aligned in at least five characters: 3 becomes four spaces and a 3, and a longer number
// widens the field instead of being cut.
std::string field5(int value) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%5d", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

Demonstration::Demonstration(Timer& timer, Random& random) : m_timer(timer), m_random(random) {
    for (int i = 1; i <= kListingLines; ++i)
        m_display.codem[i] = {std::string(listing()[i].text), Mark::None};
    const Box unknown{std::string(kUnknown), Mark::None};
    m_display.mm.fill(unknown);
    m_display.xx = unknown;
    m_display.yy = unknown;
    m_display.lTemp = unknown;
}

int Demonstration::lineOfStep(int step) {
    return stepInfo(step).line;
}

void Demonstration::HighlightCodeLine(int n) {
    for (int i = 1; i <= kListingLines; ++i)
        m_display.codem[i].mark = i == n ? Mark::Assigned : Mark::None;
}

// Marks cell k and clears the others; k = 0 matches no cell and so clears them all. A mark on a
// second cell must be set after this call, as steps 10 and 12 do.
void Demonstration::HighlightCell(int k, bool current) {
    for (int i = 1; i <= kCells; ++i) {
        Mark mark = Mark::None;
        if (i == k)
            mark = current ? Mark::Assigned : Mark::Read;
        m_display.mm[i].mark = mark;
    }
}

void Demonstration::showValue(Box& box, int value, Mark mark) {
    box.text = decimal(value);
    box.mark = mark;
}

void Demonstration::ShowX(int v) {
    showValue(m_display.xx, v, Mark::Assigned);
}

void Demonstration::DoNextStep() {
    // Copied because runStep() moves NextStep on, while m_lastStep and the announcement need the
    // statement just carried out.
    const int step = NextStep;
    m_lastStep = step;
    // Step 18 ends by setting NextStep to kLastStep, so the run is reset by one further step after
    // the last statement.
    if (step < 0 || step >= kLastStep) {
        reset();
        return;
    }
    try {
        runStep(step);
        announce(step);
    } catch (...) {
        // A failed step must not stall automatic stepping: the next tick tries again.
        if (Auto)
            m_timer.setEnabled(true);
        throw;
    }
    if (Auto)
        m_timer.setEnabled(true);
}

void Demonstration::runStep(int step) {
    DisplayState& d = m_display;
    HighlightCodeLine(lineOfStep(step));
    switch (step) {
    case 0:
        d.Memo1.clear();
        m.fill(0);
        HighlightCell(0, true);
        NextStep = 1;
        break;
    case 1:
        x = 1;
        ShowX(1);
        NextStep = 2;
        break;
    case 2:
        m[x] = m_random.draw(4) + 2;
        d.mm[x].text = decimal(m[x]);
        d.xx.mark = Mark::None;
        HighlightCell(x, true);
        NextStep = 3;
        break;
    case 3:
        x = x + 1;
        HighlightCell(0, true);
        ShowX(x);
        // The index goes one past the last cell, so x shows 6 when the dealing ends; step 4 sets
        // it back to 1 before the cells are read.
        NextStep = x > 5 ? 4 : 2;
        break;
    case 4:
        x = 1;
        ShowX(1);
        NextStep = 5;
        break;
    case 5:
        d.Memo1.write(field5(m[x]));
        d.xx.mark = Mark::None;
        HighlightCell(x, false);
        NextStep = 6;
        break;
    case 6:
        x = x + 1;
        HighlightCell(0, true);
        ShowX(x);
        NextStep = x > 5 ? 7 : 5;
        break;
    case 7:
        d.xx.mark = Mark::None;
        d.Memo1.addLine("");
        NextStep = 8;
        break;
    case 8:
        x = 1;
        ShowX(1);
        NextStep = 9;
        break;
    case 9:
        d.xx.mark = Mark::Read;
        y = x + 1;
        showValue(d.yy, y, Mark::Assigned);
        NextStep = 10;
        break;
    case 10:
        d.xx.mark = Mark::None;
        d.yy.mark = Mark::None;
        HighlightCell(x, false);
        d.mm[y].mark = Mark::Read;
        // Steps 11 to 13 are the exchange. Cells holding 5 and 4 go through it; 4 and 4, or 4 and
        // 5, go straight to 14.
        NextStep = m[x] > m[y] ? 11 : 14;
        break;
    case 11:
        temp = m[x];
        showValue(d.lTemp, temp, Mark::Assigned);
        HighlightCell(x, false);
        NextStep = 12;
        break;
    case 12:
        d.lTemp.mark = Mark::None;
        // From here until step 13 both cells hold the same value, and the old m[x] survives only
        // in temp.
        m[x] = m[y];
        d.mm[x].text = decimal(m[x]);
        HighlightCell(x, true);
        d.mm[y].mark = Mark::Read;
        NextStep = 13;
        break;
    case 13:
        m[y] = temp;
        d.mm[y].text = decimal(m[y]);
        HighlightCell(y, true);
        d.lTemp.mark = Mark::Read;
        NextStep = 14;
        break;
    case 14:
        d.lTemp.mark = Mark::None;
        y = y + 1;
        HighlightCell(0, true);
        showValue(d.yy, y, Mark::Assigned);
        NextStep = y > 5 ? 15 : 10;
        break;
    case 15:
        x = x + 1;
        HighlightCell(0, true);
        d.yy.mark = Mark::None;
        d.lTemp.mark = Mark::None;
        ShowX(x);
        // The outer loop stops at 4 because y starts at x + 1: with x = 5 it would be 6, past the
        // last cell.
        NextStep = x > 4 ? 16 : 9;
        break;
    case 16:
        d.Memo1.addLine("");
        x = 1;
        ShowX(1);
        NextStep = 17;
        break;
    case 17:
        d.Memo1.write(field5(m[x]));
        d.xx.mark = Mark::None;
        HighlightCell(x, false);
        NextStep = 18;
        break;
    case 18:
        x = x + 1;
        HighlightCell(0, true);
        ShowX(x);
        NextStep = x > 5 ? kLastStep : 17;
        break;
    }
}

// Returns to before the first statement with the timer off. Only the boxes become unknown: m, x, y
// and temp keep their numbers until statements overwrite them, and the output stays until step 0
// clears it.
void Demonstration::reset() {
    DisplayState& d = m_display;
    m_timer.setEnabled(false);
    Auto = false;
    NextStep = 0;
    HighlightCodeLine(0);
    HighlightCell(0, true);
    const Box unknown{std::string(kUnknown), Mark::None};
    d.xx = unknown;
    d.lTemp = unknown;
    d.yy = unknown;
    for (Box& cell : d.mm)
        cell.text = kUnknown;
    setButtons(kIdleButtons);
    d.Memo1.addLine(kEndMessage);
    // The end message is the window's own text, the same in every language.
    m_announcement = {{}, {"%1", {std::string(kEndMessage)}}};
    ++m_changes;
}

// Must follow runStep(), since it reads the variables as the statement left them. For a store to
// cell x with x = 1 and m[1] = 4, the pattern is filled with m[1] and 4.
void Demonstration::announce(int step) {
    std::string_view statement = listing()[lineOfStep(step)].text;
    while (!statement.empty() && (statement.front() == ' '))
        statement.remove_prefix(1);
    while (!statement.empty() && (statement.back() == ' ' || statement.back() == ';'))
        statement.remove_suffix(1);
    // Assignments are program text alone; only the patterns with words are translated.
    constexpr const char* kAssigned = "%1 := %2";
    const auto cell = [](int i) { return "m[" + decimal(i) + "]"; };
    const StepInfo& info = stepInfo(step);
    const auto stored = [&](StoreTarget target) -> Phrase {
        switch (target) {
        case StoreTarget::X:
            return {kAssigned, {"x", decimal(x)}};
        case StoreTarget::Y:
            return {kAssigned, {"y", decimal(y)}};
        case StoreTarget::Temp:
            return {kAssigned, {"temp", decimal(temp)}};
        case StoreTarget::CellX:
            return {kAssigned, {cell(x), decimal(m[x])}};
        case StoreTarget::CellY:
            return {kAssigned, {cell(y), decimal(m[y])}};
        }
        return {};
    };
    Phrase effect;
    switch (info.kind) {
    case StepKind::Randomize:
    case StepKind::NewLine:
    case StepKind::End:
        break;
    case StepKind::LoopStart:
    case StepKind::LoopNext:
        effect = stored(info.target);
        // The variable has already been advanced, so with a last value of 5 the loop ends when it
        // reads 6.
        if ((info.target == StoreTarget::Y ? y : x) > info.last)
            effect.pattern = QT_TRANSLATE_NOOP("Phrase", "%1 := %2, loop ends");
        break;
    case StepKind::Deal:
    case StepKind::Store:
        effect = stored(info.target);
        break;
    case StepKind::Write:
        effect = {QT_TRANSLATE_NOOP("Phrase", "write %1"), {decimal(m[x])}};
        break;
    case StepKind::Compare:
        effect = {m[x] > m[y] ? QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is true")
                              : QT_TRANSLATE_NOOP("Phrase", "%1 > %2: %3 > %4 is false"),
                  {cell(x), cell(y), decimal(m[x]), decimal(m[y])}};
        break;
    }
    m_announcement = {std::string(statement), std::move(effect)};
    ++m_changes;
}

Snapshot Demonstration::snapshot() const {
    return {m_display, m, x, y, temp, NextStep, m_lastStep, m_announcement};
}

// Comes back in manual stepping, whatever the mode was when the snapshot was taken. The buttons
// are set after the display is copied because the copy brings its own.
void Demonstration::restore(const Snapshot& state) {
    m_timer.setEnabled(false);
    Auto = false;
    m_display = state.display;
    setButtons(kManualButtons);
    m = state.m;
    x = state.x;
    y = state.y;
    temp = state.temp;
    NextStep = state.nextStep;
    m_lastStep = state.lastStep;
    m_announcement = state.announcement;
    ++m_changes;
}

void Demonstration::formCreate() {
    NextStep = 0;
    setButtons(kIdleButtons);
}

void Demonstration::startClick() {
    setButtons(kManualButtons);
    Auto = false;
    NextStep = 0;
    DoNextStep();
}

void Demonstration::nextClick() {
    DoNextStep();
}

// Starts over from the first statement even in mid-run; pauseAutoClick() is the way to go on from
// the current one.
void Demonstration::autoClick() {
    setButtons(kAutomaticButtons);
    Auto = true;
    NextStep = 0;
    DoNextStep();
    m_timer.setEnabled(true);
}

// Toggles: an automatic run stops and Next is allowed; otherwise Next is taken away and stepping
// resumes at NextStep after one interval, not at once.
void Demonstration::pauseAutoClick() {
    if (Auto) {
        Auto = false;
        if (m_timer.isEnabled())
            m_timer.setEnabled(false);
        m_display.buttons.bbNext = true;
    } else {
        m_display.buttons.bbNext = false;
        Auto = true;
        m_timer.setEnabled(true);
    }
}

void Demonstration::timerTick() {
    // Ignores a tick that arrives after the timer was switched off, so no statement follows a
    // pause.
    if (!m_timer.isEnabled())
        return;
    // Switched off so that DoNextStep() really starts it again. QtTimer ignores enabling an active
    // timer, and a changed pace is taken over only at a start.
    m_timer.setEnabled(false);
    DoNextStep();
}
