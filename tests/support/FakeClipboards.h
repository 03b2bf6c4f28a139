#pragma once

#include "platform/Clipboard.h"

#include <QString>

#include <vector>

// Keeps every text put on it, the last also as `text`.
class RecordingClipboard final : public Clipboard {
public:
    void setText(const QString& given) override {
        texts.push_back(given);
        text = given;
    }
    std::vector<QString> texts;
    QString text;
};

// Refuses every text with `reason`, as a display server may.
class ThrowingClipboard final : public Clipboard {
public:
    explicit ThrowingClipboard(QString reason) : m_reason(std::move(reason)) {}
    void setText(const QString&) override {
        ++calls;
        throw ClipboardError(m_reason);
    }
    int calls = 0;

private:
    QString m_reason;
};
