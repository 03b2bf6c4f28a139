/*
 * Keeps a running interval undisturbed: enabling an active timer does nothing, and a new length is
 * stored until the next start hands it to the QTimer.
 */
#include "QtTimer.h"

#include <QTimer>

void QtTimer::setInterval(int milliseconds) {
    m_interval = milliseconds;
    // QTimer::setInterval would restart a running timer.
    if (!m_timer.isActive())
        m_timer.setInterval(milliseconds);
}

bool QtTimer::isEnabled() const {
    return m_timer.isActive();
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled && !m_timer.isActive()) {
        m_timer.setInterval(m_interval);
        m_timer.start();
    } else if (!enabled && m_timer.isActive())
        m_timer.stop();
}
