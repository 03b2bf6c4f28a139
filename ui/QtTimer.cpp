/*
 * Switches a QTimer on or off, touching it only when its state differs.
 */
#include "QtTimer.h"

#include <QTimer>

bool QtTimer::isEnabled() const {
    return m_timer.isActive();
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled && !m_timer.isActive())
        m_timer.start();
    else if (!enabled && m_timer.isActive())
        m_timer.stop();
}
