#include "platform/FileFaults.h"

namespace {
constexpr int STEPS = 4;

struct CFault {
    int m_Countdown = 0; // 0: not armed
    int m_Errno = 0;
};

// Per thread, so a test's fault never reaches another thread's files.
thread_local CFault t_Faults[STEPS];
} // namespace

void InjectFileFault(EFileStep step, int nth, int error) {
    t_Faults[static_cast<int>(step)] = CFault{nth, error};
}

void ClearFileFaults() {
    for (CFault& fault : t_Faults)
        fault = CFault{};
}

int InjectedFault(EFileStep step) {
    CFault& fault = t_Faults[static_cast<int>(step)];
    if (fault.m_Countdown == 0 || --fault.m_Countdown > 0)
        return 0;
    return fault.m_Errno;
}
