#include "platform/BackgroundSave.h"

#include "platform/SaveFile.h"

CBackgroundSave::CBackgroundSave(std::string path)
    : m_Path(std::move(path)), m_Thread([this] { Work(); }) {}

CBackgroundSave::~CBackgroundSave() {
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return !m_bBusy && !m_Waiting; });
        m_bQuit = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void CBackgroundSave::Save(std::function<std::string()> bytes) {
    {
        const std::lock_guard lock(m_Mutex);
        if (!m_Result)
            return;
        m_Waiting = std::move(bytes);
    }
    m_Changed.notify_all();
}

CSaveResult CBackgroundSave::Wait() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_bBusy && !m_Waiting; });
    return m_Result;
}

void CBackgroundSave::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [this] { return m_bQuit || m_Waiting; });
        if (!m_Waiting)
            return;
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
