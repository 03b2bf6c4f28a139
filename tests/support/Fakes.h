#pragma once

#include "Demonstration.h"
#include "Ports.h"

#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

// The fakes of the cores' ports that the tests share; the clipboard's are in FakeClipboards.h.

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

// A program's draws scripted, each value as drawn; one beyond the script or out of the draw's
// range is a fault of the test.
class ScriptedDraws final : public Random {
public:
    int draw(int range) override {
        if (values.empty())
            throw std::logic_error("script exhausted");
        const int value = values.front();
        values.pop_front();
        if (value >= range)
            throw std::logic_error("value out of range");
        ++drawn;
        return value;
    }
    std::deque<int> values;
    int drawn = 0;
};

class ZeroDraws final : public Random {
public:
    int draw(int) override { return 0; }
};

// Draws 0, 1, 2, ... so that runs are repeatable.
class CountingDraws final : public Random {
public:
    int draw(int range) override { return next++ % range; }
    int next = 0;
};

// Uniform draws, the same from the same seed.
class SeededDraws final : public Random {
public:
    explicit SeededDraws(unsigned seed) : m_engine(seed) {}
    int draw(int range) override {
        return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

// Draws `value`, except that draw number `failAt` (from 1) fails with `reason`.
class FailingDraws final : public Random {
public:
    explicit FailingDraws(int failAt, int value = 0, const char* reason = "No random numbers today")
        : m_failAt(failAt), m_value(value), m_reason(reason) {}
    int draw(int) override {
        if (++m_calls == m_failAt)
            throw std::runtime_error(m_reason);
        return m_value;
    }

private:
    int m_calls = 0;
    int m_failAt;
    int m_value;
    const char* m_reason;
};
