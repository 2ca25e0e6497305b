// The control a batch's workers ask: who waits for what, told apart from a
// worker that went on without waiting for it to end.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "lab/run/BatchControl.h"

namespace {
// A worker's question on a thread of its own.
class CAsking {
public:
    CAsking(CBatchControl& control, std::function<bool(CBatchControl&)> ask)
        : m_Thread([this, &control, ask] {
              m_bAnswer = ask(control);
              m_bDone = true;
          }) {}
    ~CAsking() {
        if (m_Thread.joinable())
            m_Thread.join();
    }

    // Waits until the worker waits or has its answer: true when it waits.
    bool Waits(const CBatchControl& control, int waiting = 1) const {
        while (control.WaitingCount() < waiting && !m_bDone)
            std::this_thread::yield();
        return !m_bDone;
    }
    bool Answer() {
        m_Thread.join();
        return m_bAnswer;
    }

private:
    std::atomic<bool> m_bDone{false};
    bool m_bAnswer = false;
    std::thread m_Thread;
};

bool Start(CBatchControl& control, int worker) {
    return control.MayStart(worker);
}
} // namespace

// A worker past the jobs waits for a start, whether the jobs were given at
// first or changed since; raised, they let it start.
TEST(BatchControlTest, AWorkerPastTheJobsWaitsUntilTheJobsAreRaised) {
    struct Case {
        const char* m_Name;
        int m_nJobs;
        int m_nSetJobs;
    };
    const Case cases[] = {{"jobs lowered", 3, 2}, {"jobs given", 2, 0}, {"one job", 1, 0}};
    for (const Case& c : cases) {
        CBatchControl control(c.m_nJobs, 4);
        if (c.m_nSetJobs > 0)
            control.SetJobs(c.m_nSetJobs);
        control.Open(4);
        const int jobs = c.m_nSetJobs > 0 ? c.m_nSetJobs : c.m_nJobs;
        EXPECT_TRUE(control.MayStart(jobs - 1)) << c.m_Name;
        CAsking past(control, [jobs](CBatchControl& steered) { return Start(steered, jobs); });
        EXPECT_TRUE(past.Waits(control)) << c.m_Name;
        control.SetJobs(jobs + 1);
        EXPECT_TRUE(past.Answer()) << c.m_Name;
    }
}

// Paused, a step waits as a start does, and the workers are held; resumed,
// both go on; stopped, both are refused.
TEST(BatchControlTest, APauseHoldsStepsAndStartsAndAStopRefusesThem) {
    CBatchControl control(2, 2);
    control.Open(2);
    control.Pause();
    CAsking step(control, [](CBatchControl& steered) { return steered.MayStep(); });
    CAsking start(control, [](CBatchControl& steered) { return Start(steered, 0); });
    ASSERT_TRUE(step.Waits(control, 2));
    ASSERT_TRUE(start.Waits(control, 2));
    EXPECT_TRUE(control.IsHeld());
    control.Resume();
    EXPECT_TRUE(step.Answer());
    EXPECT_TRUE(start.Answer());
    EXPECT_FALSE(control.IsHeld());

    control.Pause();
    CAsking stopped(control, [](CBatchControl& steered) { return steered.MayStep(); });
    ASSERT_TRUE(stopped.Waits(control));
    control.Stop();
    EXPECT_FALSE(stopped.Answer());
    EXPECT_FALSE(control.MayStart(0));
}
