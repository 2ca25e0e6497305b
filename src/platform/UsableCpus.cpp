#include "platform/UsableCpus.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#ifdef __linux__
namespace {
// The kernel refuses a mask narrower than its own CPU count, which may exceed
// one cpu_set_t; beyond this many sets no machine reaches.
constexpr std::size_t MAX_SETS = 64;
} // namespace
#endif

int UsableCpuCount() {
#ifdef __linux__
    for (std::size_t sets = 1; sets <= MAX_SETS; sets *= 2) {
        std::vector<cpu_set_t> mask(sets);
        const std::size_t bytes = sets * sizeof(cpu_set_t);
        if (::sched_getaffinity(0, bytes, mask.data()) == 0)
            return std::max(1, CPU_COUNT_S(bytes, mask.data()));
        if (errno != EINVAL)
            break;
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}
