#pragma once
#include <chrono>
#include <cstddef>

// "Saaten 12 von 64  vergangen 0:42  noch etwa 2:10" on one line of standard
// error, only where that is a terminal, a few times a second.
class CSweepProgress {
public:
    // done: experiments whose results were there before; all: the
    // experiments of the sweep; what: what it counts, "Saaten".
    CSweepProgress(std::size_t done, std::size_t all, const char* what);
    // ran: experiments finished since the start.
    void Show(std::size_t ran);
    void Clear();

private:
    bool m_bEnabled;
    const char* m_What;
    bool m_bShown = false;
    std::size_t m_nDone;
    std::size_t m_nAll;
    std::chrono::steady_clock::time_point m_Start;
    std::chrono::steady_clock::time_point m_Last{};
};
