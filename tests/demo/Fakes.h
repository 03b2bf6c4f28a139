#pragma once

#include "Demonstration.h"
#include "Ports.h"

#include <stdexcept>
#include <vector>

// Counts fresh intervals so that tests can tell a restart from "already running".
class FakeTimer final : public Timer {
public:
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool on) override {
        if (on && !enabled)
            ++starts;
        enabled = on;
    }

    bool enabled = false;
    int starts = 0;
};

// Deals exact arrays: each value v of the script becomes the draw v - 2.
class ScriptedRandom final : public Random {
public:
    int draw(int range) override {
        if (range != 4)
            throw std::logic_error("the program only ever draws random(4)");
        if (values.empty())
            throw std::logic_error("script exhausted");
        const int value = values.front();
        values.erase(values.begin());
        return value - 2;
    }
    void deal(std::vector<int> array) { values.insert(values.end(), array.begin(), array.end()); }

    std::vector<int> values;
};

// Array number n of the 1,024 the program can deal, each value 2 to 5.
inline std::vector<int> arrayNumber(int n) {
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(2 + n % 4);
        n /= 4;
    }
    return values;
}
