#pragma once

// What the demonstration needs from its surroundings, so that tests can stand in for them.

class Timer {
public:
    virtual ~Timer() = default;
    virtual bool isEnabled() const = 0;
    // Setting the value it already has changes nothing; false to true starts a fresh interval.
    virtual void setEnabled(bool enabled) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform over 0..range-1.
    virtual int draw(int range) = 0;
};
