#pragma once

#include <QString>

#include <stdexcept>

// Where the listing goes on Ctrl+C. Failing to hand the text over throws, as the platform
// would report it; the window's error handler shows it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

class ClipboardError : public std::runtime_error {
public:
    // The platform's reason loses its trailing spaces, line breaks and full stops.
    explicit ClipboardError(const QString& reason);
};

// The system clipboard through Qt. Qt reports no failure of its own, so the text is read back:
// on X11 a selection we could not take leaves another owner's text in place.
class SystemClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};
