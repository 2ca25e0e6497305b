#include "platform/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace {
// Long enough for the threads of one call to meet, short enough that
// waiting between calls costs next to no time of the processors.
constexpr auto SPIN_TIME = std::chrono::microseconds(5);

// Waits awake until done() holds or the spin time has passed; gives done().
template <typename F> bool SpinUntil(F done) {
    const auto until = std::chrono::steady_clock::now() + SPIN_TIME;
    for (;;) {
        for (int k = 0; k < 64; ++k) {
            if (done())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        if (std::chrono::steady_clock::now() > until)
            return done();
    }
}
} // namespace

CWorkerPool::~CWorkerPool() {
    Stop();
}

void CWorkerPool::SetThreadCount(int count) {
    count = std::max(count, 1);
    if (count == m_nThreads)
        return;
    Stop();
    m_nThreads = count;
}

void CWorkerPool::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        m_bStopping = true;
        m_Call.fetch_add(1, std::memory_order_release);
    }
    m_Wake.notify_all();
    for (std::thread& worker : m_Workers)
        worker.join();
    m_Workers.clear();
    m_bStopping = false;
}

void CWorkerPool::Run(int count, const std::function<void(int)>& job) {
    if (m_nThreads == 1 || count <= 1) {
        for (int i = 0; i < count; ++i)
            job(i);
        return;
    }
    if (m_Workers.empty()) {
        const unsigned before = m_Call.load(std::memory_order_relaxed);
        for (int worker = 1; worker < m_nThreads; ++worker)
            m_Workers.emplace_back([this, worker, before] { Work(worker, before); });
    }
    {
        std::lock_guard lock(m_Mutex);
        m_pJob = &job;
        m_nJobs = count;
        m_nPending.store(m_nThreads, std::memory_order_relaxed);
        m_Call.fetch_add(1, std::memory_order_release);
    }
    m_Wake.notify_all();
    DoJobs(0);
    if (!SpinUntil([this] { return m_nPending.load(std::memory_order_acquire) == 0; })) {
        std::unique_lock lock(m_Mutex);
        m_Done.wait(lock, [this] { return m_nPending.load(std::memory_order_acquire) == 0; });
    }
}

void CWorkerPool::DoJobs(int worker) {
    for (int index = worker; index < m_nJobs; index += m_nThreads)
        (*m_pJob)(index);
    if (m_nPending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::lock_guard lock(m_Mutex);
        m_Done.notify_all();
    }
}

void CWorkerPool::Work(int worker, unsigned seen) {
    for (;;) {
        if (!SpinUntil([&] { return m_Call.load(std::memory_order_acquire) != seen; })) {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_Call.load(std::memory_order_acquire) != seen; });
        }
        seen = m_Call.load(std::memory_order_acquire);
        if (m_bStopping)
            return;
        DoJobs(worker);
    }
}
