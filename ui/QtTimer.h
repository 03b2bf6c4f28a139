#pragma once

#include "Ports.h"

class QTimer;

// The demonstration's timer on a QTimer, whose start() would restart a running interval.
class QtTimer final : public Timer {
public:
    explicit QtTimer(QTimer& timer) : m_timer(timer) {}
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

private:
    QTimer& m_timer;
};
