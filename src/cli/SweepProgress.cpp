#include "cli/SweepProgress.h"

#include <cstdio>
#include <string>

#include "platform/Translation.h"

namespace {
std::string Clock(double seconds) {
    const long long whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

CSweepProgress::CSweepProgress(std::size_t done, std::size_t all, const char* what)
    : m_Line(true, std::chrono::milliseconds(250)), m_What(what), m_nDone(done), m_nAll(all),
      m_Start(std::chrono::steady_clock::now()) {}

void CSweepProgress::Show(std::size_t ran) {
    if (!m_Line.Due())
        return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    std::string line = std::string(m_What) + ' ' + std::to_string(m_nDone + ran) + Tr(" von ") +
                       std::to_string(m_nAll) + Tr("  vergangen ") + Clock(elapsed);
    // Only the experiments run now tell how long the others take.
    const std::size_t left = m_nAll - m_nDone - ran;
    if (ran > 0)
        line += Tr("  noch etwa ") + Clock(elapsed / static_cast<double>(ran) * left);
    m_Line.Show(line);
}
