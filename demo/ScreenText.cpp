#include "ScreenText.h"

bool ScreenText::endsWithLineBreak() const {
    return m_text.ends_with(lineBreak);
}

void ScreenText::clear() {
    m_text.clear();
}

void ScreenText::write(std::string_view s) {
    if (endsWithLineBreak())
        m_text.insert(m_text.size() - lineBreak.size(), s);
    else
        m_text.append(s);
}

void ScreenText::addLine(std::string_view s) {
    if (m_text.empty() || endsWithLineBreak()) {
        m_text.append(s);
        m_text.append(lineBreak);
        return;
    }
    m_text.append(lineBreak);
    m_text.append(s);
    // An empty line written after unfinished text needs its own break to show as a line.
    if (s.empty())
        m_text.append(lineBreak);
}
