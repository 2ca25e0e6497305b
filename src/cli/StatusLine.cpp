#include "cli/StatusLine.h"

#include <iostream>
#include <unistd.h>

CStatusLine::CStatusLine(bool enabled, std::chrono::milliseconds interval)
    : m_bEnabled(enabled && isatty(STDERR_FILENO) != 0), m_Interval(interval) {}

bool CStatusLine::Due() {
    if (!m_bEnabled)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_Last < m_Interval)
        return false;
    m_Last = now;
    return true;
}

void CStatusLine::Show(const std::string& text) {
    std::cerr << '\r' << text << "\033[K" << std::flush;
    m_bShown = true;
}

void CStatusLine::Clear() {
    if (m_bShown)
        std::cerr << "\r\033[K" << std::flush;
    m_bShown = false;
}
