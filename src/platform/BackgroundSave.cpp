#include "platform/BackgroundSave.h"

#include "platform/SaveFile.h"

CBackgroundSave::CBackgroundSave(std::string path)
    : m_Path(std::move(path)), m_Thread([this] { Work(); }) {}

CBackgroundSave::~CBackgroundSave() {
    {
        std::unique_lock lock(m_Mutex);
        m_bQuit = true;
    }
    // The thread saves what waits before it ends.
    m_Changed.notify_all();
    m_Thread.join();
}

void CBackgroundSave::Save(std::function<std::string()> bytes) {
    const std::lock_guard lock(m_Mutex);
    if (m_Result)
        m_Waiting = std::move(bytes);
}

CSaveResult CBackgroundSave::Wait() {
    std::unique_lock lock(m_Mutex);
    m_Changed.notify_all();
    m_Changed.wait(lock, [this] { return !m_bBusy && !m_Waiting; });
    return m_Result;
}

void CBackgroundSave::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait_for(lock, PICK_UP, [this] { return m_bQuit || m_Waiting; });
        if (!m_Waiting) {
            if (m_bQuit)
                return;
            continue;
        }
        const std::function<std::string()> make = std::move(m_Waiting);
        m_Waiting = nullptr;
        m_bBusy = true;
        lock.unlock();
        const CSaveResult saved = SaveFileReplacing(m_Path, make());
        lock.lock();
        m_bBusy = false;
        if (!saved && m_Result)
            m_Result = saved;
        m_Changed.notify_all();
    }
}
