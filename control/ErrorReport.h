#pragma once

#include <QString>

#include <functional>

class QWidget;

// Errors raised inside a handler end here, never crossing a Qt frame. The reporter is replaceable
// so that tests never block on a modal box.
using ErrorReporter = std::function<void(const QString& text, const QString& title)>;

void setErrorReporter(ErrorReporter reporter);
void reportError(const QString& message);

// The message as shown: ending in a full stop.
QString errorBoxText(const QString& message);
// The executable's name without folder and extension, every letter after the first lower case.
QString errorBoxTitle(const QString& executablePath);

// Runs a handler body, reporting whatever it throws.
template <typename F> void guarded(F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
}

// The box shown by default: one at a time, OK button, stop icon; the loop keeps running.
void showErrorBox(const QString& text, const QString& title);
