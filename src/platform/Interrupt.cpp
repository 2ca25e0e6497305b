#include "platform/Interrupt.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_Requested = 0;
struct sigaction g_PreviousInt;
struct sigaction g_PreviousTerm;

void Raise(int) {
    g_Requested = 1;
}
} // namespace

CInterruptCatcher::CInterruptCatcher() {
    g_Requested = 0;
    struct sigaction action = {};
    action.sa_handler = Raise;
    sigemptyset(&action.sa_mask);
    // Restarted, so no system call of the engine's threads sees EINTR.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, &g_PreviousInt);
    sigaction(SIGTERM, &action, &g_PreviousTerm);
}

CInterruptCatcher::~CInterruptCatcher() {
    sigaction(SIGINT, &g_PreviousInt, nullptr);
    sigaction(SIGTERM, &g_PreviousTerm, nullptr);
}

bool CInterruptCatcher::Requested() const {
    return g_Requested != 0;
}
