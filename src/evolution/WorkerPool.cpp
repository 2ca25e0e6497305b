#include "evolution/WorkerPool.h"

#include <algorithm>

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
    if (m_Workers.empty())
        for (int i = 1; i < m_nThreads; ++i)
            m_Workers.emplace_back([this] { Work(); });
    {
        std::lock_guard lock(m_Mutex);
        m_pJob = &job;
        m_nJobs = count;
        m_nNextJob = 0;
        m_nUnfinished = count;
        ++m_Call;
    }
    m_Wake.notify_all();
    TakeJobs();
    std::unique_lock lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_nUnfinished == 0; });
    m_pJob = nullptr;
}

void CWorkerPool::TakeJobs() {
    std::unique_lock lock(m_Mutex);
    while (m_pJob && m_nNextJob < m_nJobs) {
        const int index = m_nNextJob++;
        const std::function<void(int)>& job = *m_pJob;
        lock.unlock();
        job(index);
        lock.lock();
        if (--m_nUnfinished == 0)
            m_Done.notify_all();
    }
}

void CWorkerPool::Work() {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_bStopping || m_Call != seen; });
            if (m_bStopping)
                return;
            seen = m_Call;
        }
        TakeJobs();
    }
}
