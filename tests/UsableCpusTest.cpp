#include <gtest/gtest.h>

#include <sched.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/UsableCpus.h"

namespace {
// Room for any kernel's CPU count, so the test also runs where it exceeds one cpu_set_t.
constexpr std::size_t SETS = 64;
constexpr std::size_t BYTES = SETS * sizeof(cpu_set_t);

std::vector<cpu_set_t> AffinityOfThisThread() {
    std::vector<cpu_set_t> mask(SETS);
    EXPECT_EQ(::sched_getaffinity(0, BYTES, mask.data()), 0);
    return mask;
}

// The first `count` CPUs of `allowed`.
std::vector<cpu_set_t> FirstCpus(const std::vector<cpu_set_t>& allowed, int count) {
    std::vector<cpu_set_t> mask(SETS);
    for (std::size_t cpu = 0; count > 0 && cpu < 8 * BYTES; ++cpu)
        if (CPU_ISSET_S(cpu, BYTES, allowed.data())) {
            CPU_SET_S(cpu, BYTES, mask.data());
            --count;
        }
    return mask;
}

// nproc as a shell sees it; the OpenMP variables would make it print something else.
int NprocCount() {
    FILE* pipe = ::popen("env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT nproc", "r");
    if (!pipe)
        return -1;
    char line[32] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    return ::pclose(pipe) == 0 && read ? std::stoi(line) : -1;
}
} // namespace

TEST(UsableCpusTest, CountsTheCpusAThreadIsPinnedTo) {
    const std::vector<cpu_set_t> allowed = AffinityOfThisThread();
    const int available = CPU_COUNT_S(BYTES, allowed.data());
    for (int pinned : {1, 2, 3}) {
        if (pinned > available)
            break;
        int counted = 0;
        // Only the helper thread is narrowed; the test's own thread keeps its CPUs.
        std::thread([&] {
            const std::vector<cpu_set_t> mask = FirstCpus(allowed, pinned);
            ASSERT_EQ(::sched_setaffinity(0, BYTES, mask.data()), 0);
            counted = UsableCpuCount();
        }).join();
        EXPECT_EQ(counted, pinned);
    }
}

TEST(UsableCpusTest, UnrestrictedItCountsWhatNprocPrints) {
    const int nproc = NprocCount();
    ASSERT_GT(nproc, 0);
    EXPECT_EQ(UsableCpuCount(), nproc);
}
