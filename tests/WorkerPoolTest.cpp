// The pool runs every job of a call exactly once, call after call.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/WorkerPool.h"

// Keeps one atomic counter per job index, since jobs may run on several threads at once, and tries
// job counts below, at and above the four threads before going on with two.
TEST(WorkerPoolTest, EveryJobRunsOnceForAnyJobCount) {
    CWorkerPool pool;
    pool.SetThreadCount(4);
    for (int count : {0, 1, 3, 4, 37, 2, 200}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        for (int call = 0; call < 3; ++call)
            pool.Run(count, [&](int job) { runs[static_cast<std::size_t>(job)].fetch_add(1); });
        for (int job = 0; job < count; ++job)
            EXPECT_EQ(runs[static_cast<std::size_t>(job)].load(), 3)
                << count << " jobs, job " << job;
    }
    pool.SetThreadCount(2);
    std::atomic<int> total{0};
    pool.Run(10, [&](int job) { total += job; });
    // 0 + 1 + … + 9 = 45.
    EXPECT_EQ(total.load(), 45);
}
