/*
 * Keeps one process-wide handler; until one is set, Beep() does nothing.
 */
#include "platform/Beep.h"

namespace {
std::function<void()>& BeepHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Beep() {
    if (BeepHandler())
        BeepHandler()();
}

void SetBeepHandler(std::function<void()> handler) {
    BeepHandler() = std::move(handler);
}
