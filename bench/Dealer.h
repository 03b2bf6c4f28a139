#pragma once

#include "Ports.h"

#include <array>
#include <cstddef>

// Deals the same five values at every run, without allocating, so that a benchmark measures the
// demonstration and not its stand-ins.
class Dealer final : public Random {
public:
    explicit Dealer(std::array<int, 5> values = {5, 4, 3, 2, 2}) : m_values(values) {}
    void deal(std::array<int, 5> values) {
        m_values = values;
        m_next = 0;
    }
    int draw(int) override {
        const int value = m_values[m_next];
        m_next = (m_next + 1) % m_values.size();
        return value - 2;
    }

private:
    std::array<int, 5> m_values;
    std::size_t m_next = 0;
};

class StillTimer final : public Timer {
public:
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
