#pragma once
#include <chrono>
#include <string>

// One line of progress on standard error, redrawn in place at most once an
// interval, and only where standard error is a terminal.
class CStatusLine {
public:
    CStatusLine(bool enabled, std::chrono::milliseconds interval);
    // True when a new text should be drawn now; false while the last one is fresh.
    bool Due();
    void Show(const std::string& text);
    void Clear();

private:
    bool m_bEnabled;
    bool m_bShown = false;
    std::chrono::milliseconds m_Interval;
    std::chrono::steady_clock::time_point m_Last{};
};
