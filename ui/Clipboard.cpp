/*
 * Puts text on the system clipboard, and turns a missing clipboard or one that does not hold the
 * text afterwards into an exception with one fixed prefix.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

std::string clipboardMessage(QString reason) {
    // Mixed endings go too: "Denied.\r\n" becomes "Denied". A reason made only of such characters
    // ends up empty.
    while (!reason.isEmpty() && (reason.back() == u' ' || reason.back() == u'\r' ||
                                 reason.back() == u'\n' || reason.back() == u'.'))
        reason.chop(1);
    return (QStringLiteral("Cannot open clipboard: ") + reason).toStdString();
}

} // namespace

ClipboardError::ClipboardError(const QString& reason)
    : std::runtime_error(clipboardMessage(reason)) {}

void SystemClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw ClipboardError(QStringLiteral("No clipboard on this display."));
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->text(QClipboard::Clipboard) != text)
        throw ClipboardError(QStringLiteral("The display server did not take the text."));
}
