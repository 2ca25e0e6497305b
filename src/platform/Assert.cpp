/*
 * Builds the report of a failed assertion, writes it to stderr, passes it to the hook if one is
 * set, and aborts.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Translation.h"

namespace {
AssertHook& Hook() {
    // Constructed on first use, so it does not depend on the initialisation order of other units.
    static AssertHook hook;
    return hook;
}
} // namespace

void SetAssertHook(AssertHook hook) {
    Hook() = std::move(hook);
}

std::string AssertReport(const char* condition, const char* unit, int line) {
    return std::string(Tr("Assertion fehlgeschlagen: ")) + condition + " (Unit " + unit +
           Tr(", Zeile ") + std::to_string(line) + ")";
}

void AssertFailed(const char* condition, const char* unit, int line) {
    const std::string report = AssertReport(condition, unit, line);
    std::fprintf(stderr, "%s\n", report.c_str());
    std::fflush(stderr);
    if (Hook())
        Hook()(report);
    std::abort();
}
