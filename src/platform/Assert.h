#pragma once
#include <functional>
#include <string>

// A failed assertion reports the condition, the unit and the line and ends the
// program. The GUI installs a hook to show the report in a box first.
using AssertHook = std::function<void(const std::string& report)>;

void SetAssertHook(AssertHook hook);
[[noreturn]] void AssertFailed(const char* condition, const char* unit, int line);
std::string AssertReport(const char* condition, const char* unit, int line);

#define ZORBEL_ASSERT(condition, unit)                                                             \
    do {                                                                                           \
        if (!(condition)) [[unlikely]]                                                             \
            AssertFailed(#condition, unit, __LINE__);                                              \
    } while (false)
