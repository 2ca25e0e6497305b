#pragma once
#include <chrono>
#include <cstddef>

#include "cli/StatusLine.h"

// "Saaten 12 von 64  vergangen 0:42  noch etwa 2:10" on one line of standard
// error, only where that is a terminal, a few times a second.
class CSweepProgress {
public:
    // done: experiments whose results were there before; all: the
    // experiments of the sweep; what: what it counts, "Saaten".
    CSweepProgress(std::size_t done, std::size_t all, const char* what);
    // ran: experiments finished since the start.
    void Show(std::size_t ran);
    void Clear() { m_Line.Clear(); }

private:
    CStatusLine m_Line;
    const char* m_What;
    std::size_t m_nDone;
    std::size_t m_nAll;
    std::chrono::steady_clock::time_point m_Start;
};
