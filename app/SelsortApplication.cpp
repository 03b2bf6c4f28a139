/*
 * Delivers Qt events inside guarded; one cut short by an exception counts as unhandled.
 */
#include "SelsortApplication.h"

#include "ErrorReport.h"

bool SelsortApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
