#include "cli/SweepProgress.h"

#include <string>

#include "lab/run/ProgressText.h"
#include "platform/Translation.h"

CSweepProgress::CSweepProgress(std::size_t done, std::size_t all, const char* what)
    : m_Line(true, std::chrono::milliseconds(250)), m_What(what), m_nDone(done), m_nAll(all),
      m_Start(std::chrono::steady_clock::now()) {}

void CSweepProgress::Show(std::size_t ran) {
    if (!m_Line.Due())
        return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    m_Line.Show(std::string(m_What) + ' ' + std::to_string(m_nDone + ran) + Tr(" von ") +
                std::to_string(m_nAll) + "  " +
                ProgressTimes(elapsed, ran, m_nAll - m_nDone - ran));
}
