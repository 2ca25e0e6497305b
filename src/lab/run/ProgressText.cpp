#include "lab/run/ProgressText.h"

#include <cstdio>

#include "platform/Translation.h"

namespace {
std::string Clock(double seconds) {
    const long long whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
} // namespace

std::string ProgressTimes(double elapsedSeconds, std::size_t ran, std::size_t left) {
    std::string text = Tr("vergangen ") + Clock(elapsedSeconds);
    // Only the experiments run now tell how long the others take.
    if (ran > 0)
        text += Tr("  noch etwa ") + Clock(elapsedSeconds / static_cast<double>(ran) * left);
    return text;
}
