#include "lab/run/BatchControl.h"

#include <algorithm>

CBatchControl::CBatchControl(int jobs, int maxJobs)
    : m_nMaxJobs(std::max(maxJobs, 1)), m_nJobs(std::clamp(jobs, 1, m_nMaxJobs)) {}

void CBatchControl::Pause() {
    const std::lock_guard lock(m_Mutex);
    m_bPaused = true;
}

void CBatchControl::Resume() {
    {
        const std::lock_guard lock(m_Mutex);
        m_bPaused = false;
    }
    m_Changed.notify_all();
}

void CBatchControl::Stop() {
    {
        const std::lock_guard lock(m_Mutex);
        m_bStopped = true;
    }
    m_Changed.notify_all();
}

void CBatchControl::SetJobs(int jobs) {
    {
        const std::lock_guard lock(m_Mutex);
        m_nJobs = std::clamp(jobs, 1, m_nMaxJobs);
    }
    m_Changed.notify_all();
}

int CBatchControl::Jobs() const {
    const std::lock_guard lock(m_Mutex);
    return m_nJobs;
}

bool CBatchControl::IsPaused() const {
    const std::lock_guard lock(m_Mutex);
    return m_bPaused;
}

bool CBatchControl::IsStopped() const {
    const std::lock_guard lock(m_Mutex);
    return m_bStopped;
}

bool CBatchControl::IsHeld() const {
    const std::lock_guard lock(m_Mutex);
    return m_bPaused && m_bOpen && m_nWaiting == m_nLive;
}

int CBatchControl::WaitingCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_nWaiting;
}

void CBatchControl::Open(int workers) {
    const std::lock_guard lock(m_Mutex);
    m_nLive = workers;
    m_bOpen = true;
}

bool CBatchControl::MayStart(int worker) {
    return Wait(true, worker);
}

bool CBatchControl::MayStep() {
    return Wait(false, 0);
}

bool CBatchControl::Wait(bool countJobs, int worker) {
    std::unique_lock lock(m_Mutex);
    ++m_nWaiting;
    m_Changed.wait(lock,
                   [&] { return m_bStopped || (!m_bPaused && (!countJobs || worker < m_nJobs)); });
    --m_nWaiting;
    return !m_bStopped;
}

void CBatchControl::Leave() {
    const std::lock_guard lock(m_Mutex);
    --m_nLive;
}
