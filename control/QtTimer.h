#pragma once

#include "Ports.h"

class QTimer;

// The demonstration's timer on a QTimer, whose start() would restart a running interval.
class QtTimer final : public Timer {
public:
    explicit QtTimer(QTimer& timer) : m_timer(timer) {}
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    // A running interval keeps its length; the new one counts from the next start.
    void setInterval(int milliseconds);
    int interval() const { return m_interval; }

private:
    QTimer& m_timer;
    int m_interval = 0;
};
