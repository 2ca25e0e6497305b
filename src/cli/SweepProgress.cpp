#include "cli/SweepProgress.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {
std::string Clock(double seconds) {
    const long long whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

CSweepProgress::CSweepProgress(std::size_t done, std::size_t all, const char* what)
    : m_bEnabled(isatty(STDERR_FILENO) != 0), m_What(what), m_nDone(done), m_nAll(all),
      m_Start(std::chrono::steady_clock::now()) {}

void CSweepProgress::Show(std::size_t ran) {
    if (!m_bEnabled)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_Last < std::chrono::milliseconds(250))
        return;
    m_Last = now;
    const double elapsed = std::chrono::duration<double>(now - m_Start).count();
    std::string line = std::string("\r") + m_What + ' ' + std::to_string(m_nDone + ran) + " von " +
                       std::to_string(m_nAll) + "  vergangen " + Clock(elapsed);
    // Only the experiments run now tell how long the others take.
    const std::size_t left = m_nAll - m_nDone - ran;
    if (ran > 0)
        line += "  noch etwa " + Clock(elapsed / static_cast<double>(ran) * left);
    std::cerr << line << "\033[K" << std::flush;
    m_bShown = true;
}

void CSweepProgress::Clear() {
    if (m_bShown)
        std::cerr << "\r\033[K" << std::flush;
    m_bShown = false;
}
