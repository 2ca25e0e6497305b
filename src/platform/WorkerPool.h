#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that share out the jobs of one call. Between calls they wait a
// few microseconds awake and then sleep, so that idle threads take no
// processor time from other work. They are started on the first call that
// can use them.
class CWorkerPool {
public:
    CWorkerPool() = default;
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;
    ~CWorkerPool();

    // Threads of a call, the caller's own included; at least 1.
    void SetThreadCount(int count);
    int ThreadCount() const { return m_nThreads; }
    // Runs job(0) ... job(count - 1) and returns when all are done.
    void Run(int count, const std::function<void(int)>& job);

private:
    void Stop();
    // Waits for calls after the one numbered seen.
    void Work(int worker, unsigned seen);
    // The worker's fixed share of the call's jobs; then it reports in.
    void DoJobs(int worker);

    int m_nThreads = 1;
    std::vector<std::thread> m_Workers;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    // Set before m_Call moves on; a call returns only when every thread has
    // reported in, so no thread can read the job of a later call as this one's.
    const std::function<void(int)>* m_pJob = nullptr;
    int m_nJobs = 0;
    std::atomic<unsigned> m_Call{0};
    std::atomic<int> m_nPending{0};
    bool m_bStopping = false;
};
