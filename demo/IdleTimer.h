#pragma once

#include "Ports.h"

// A timer that only keeps its flag: for runs stepped by hand in the core, which never wait for
// a tick (a whole run for the trace, a statement tried on a copy for a question).
class IdleTimer final : public Timer {
public:
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    bool m_enabled = false;
};
