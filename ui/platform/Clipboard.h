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

// The system clipboard through Qt. Nothing is read back: asking the clipboard's owner for its
// text waits for that owner, which may be a clipboard manager that never answers. Only the
// display server's own answer to taking the clipboard counts. On X11 the server refuses a
// timestamp older than the last owner's, which a clipboard manager that took our previous copy
// back can have; then the text is offered once more a moment later, after Qt has seen that
// owner's time, and only a second refusal is reported, from the event loop.
class SystemClipboard final : public Clipboard {
public:
    void setText(const QString& text) override;
};
