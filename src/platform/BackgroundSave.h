#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/SaveResult.h"

// Saves one file through SaveFileReplacing on a thread of its own, so that
// the caller does not wait for the disk: the bytes are made there too, by
// the function given. A save given while one runs waits; one given while
// another waits replaces it, since only the latest counts. After the first
// failure nothing more is saved. A save given is not signalled: the thread
// looks for one every PICK_UP (and at once on Wait), so that giving one costs
// the caller no wake-up of another thread.
class CBackgroundSave {
public:
    static constexpr std::chrono::milliseconds PICK_UP{20};

    explicit CBackgroundSave(std::string path);
    // Waits for the save under way or waiting.
    ~CBackgroundSave();
    CBackgroundSave(const CBackgroundSave&) = delete;
    CBackgroundSave& operator=(const CBackgroundSave&) = delete;

    void Save(std::function<std::string()> bytes);
    // Waits until every save given is done; the first failure, if any.
    CSaveResult Wait();
    const std::string& Path() const { return m_Path; }

private:
    void Work();

    std::string m_Path;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::function<std::string()> m_Waiting;
    bool m_bBusy = false;
    bool m_bQuit = false;
    CSaveResult m_Result;
    std::thread m_Thread;
};
