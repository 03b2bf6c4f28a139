/*
 * Wraps a fixed-size array so that indexes run from 1 to N, matching the Pascal arrays and line
 * numbers it mirrors.
 */
#pragma once

#include <array>
#include <cstddef>

// The demonstrated program counts from 1; so does the code that mirrors it.
template <typename T, int N> class OneBased {
public:
    static constexpr int first = 1;
    static constexpr int last = N;

    // Index 1 reaches item 0. Index 0 wraps to a huge size_t, so at() throws, as it does for N +
    // 1.
    constexpr T& operator[](int i) { return m_items.at(static_cast<std::size_t>(i - 1)); }
    constexpr const T& operator[](int i) const {
        return m_items.at(static_cast<std::size_t>(i - 1));
    }
    constexpr void fill(const T& value) { m_items.fill(value); }
    constexpr auto begin() { return m_items.begin(); }
    constexpr auto end() { return m_items.end(); }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::array<T, N> m_items{};
};
