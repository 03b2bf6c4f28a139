#pragma once

#include <QString>

#include <string_view>

// The cores speak UTF-8; the windows, QString.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
