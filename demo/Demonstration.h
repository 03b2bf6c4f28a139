#pragma once

#include "Listing.h"
#include "Mark.h"
#include "OneBased.h"
#include "Phrase.h"
#include "Ports.h"
#include "ScreenText.h"
#include "Steps.h"

#include <cstdint>
#include <string>
#include <string_view>

// A label of the window as the demonstration sees it: a listing line is marked Assigned while it
// is the current line.
struct Box {
    std::string text;
    Mark mark = Mark::None;

    friend bool operator==(const Box&, const Box&) = default;
};

struct Buttons {
    bool bbStart = false;
    bool bbNext = false;
    bool bbStop = false;
    bool bbAuto = false;
    bool bbPauseAuto = false;

    friend bool operator==(const Buttons&, const Buttons&) = default;
};

enum class ControlState { Idle, Manual, Automatic, None };

constexpr Buttons kIdleButtons{true, false, false, true, false};
constexpr Buttons kManualButtons{false, true, true, false, true};
constexpr Buttons kAutomaticButtons{false, false, true, false, true};

// Which of the three control states the enabled flags form, or None when they form none.
ControlState controlStateOf(const Buttons& buttons);

constexpr std::string_view kUnknown = "?!";
constexpr std::string_view kEndMessage = "Программа закончена...";
constexpr int kCells = 5;

// Everything the window shows, as plain values.
struct DisplayState {
    OneBased<Box, kListingLines> codem;
    OneBased<Box, kCells> mm;
    Box xx;
    Box yy;
    Box lTemp;
    Buttons buttons;
    ScreenText Memo1;

    friend bool operator==(const DisplayState&, const DisplayState&) = default;
};

// The whole state of the demonstration after a statement: enough to put it back exactly.
struct Snapshot {
    DisplayState display;
    OneBased<int, kCells> m;
    int x = 0;
    int y = 0;
    int temp = 0;
    int nextStep = 0;
    int lastStep = -1;
    Announcement announcement;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The demonstrated program and its display, one statement per DoNextStep, plus the run controls
// that the window's buttons, keys and timer drive.
class Demonstration {
public:
    Demonstration(Timer& timer, Random& random);

    const DisplayState& display() const { return m_display; }
    int nextStep() const { return NextStep; }
    bool isAuto() const { return Auto; }
    const OneBased<int, kCells>& array() const { return m; }
    int valueX() const { return x; }
    int valueY() const { return y; }
    int valueTemp() const { return temp; }
    // The step the last DoNextStep ran, -1 before the first.
    int lastStep() const { return m_lastStep; }
    // The listing line a step highlights; 0 for the last step, which highlights none.
    static int lineOfStep(int step);
    // What the last step or reset did, in words, for those who cannot see the window.
    const Announcement& announcement() const { return m_announcement; }
    // Counts steps and resets, so that a listener can tell a new one from a repeated text.
    std::uint64_t changes() const { return m_changes; }

    Snapshot snapshot() const;
    // Puts a recorded state back, to be stepped by hand from there: the timer stops and the buttons
    // are those of a manual run.
    void restore(const Snapshot& state);

    void HighlightCodeLine(int n);
    void HighlightCell(int k, bool current);
    void ShowX(int v);
    void DoNextStep();
    // The end-of-run reset, also what Stop does.
    void reset();

    void formCreate();
    void startClick();
    void nextClick();
    void stopClick() { reset(); }
    void autoClick();
    void pauseAutoClick();
    // A tick of the automatic timer; one that arrives with the timer disabled is stale and ignored.
    void timerTick();

private:
    // One of steps 0..18; the last step is the reset.
    void runStep(int step);
    void setButtons(const Buttons& buttons) { m_display.buttons = buttons; }
    void showValue(Box& box, int value, Mark mark);
    void announce(int step);

    Timer& m_timer;
    Random& m_random;
    DisplayState m_display;
    int m_lastStep = -1;
    Announcement m_announcement;
    std::uint64_t m_changes = 0;

    int NextStep = 0;
    OneBased<int, kCells> m;
    int x = 0;
    int y = 0;
    int temp = 0;
    bool Auto = false;
};

std::string decimal(int value);
// "%5d": right-aligned in five characters.
std::string field5(int value);
