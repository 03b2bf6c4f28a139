#pragma once

#include <QApplication>

// The last line of defence: an exception that escaped a handler is reported, not fatal.
class SelsortApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
