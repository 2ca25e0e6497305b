#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "lab/run/StudyRun.h"

// A study run on a thread of its own, exactly as zorbel-cli sweep runs it,
// and steered and watched from another thread: the window's. The results
// of the experiments show as they finish.
class CStudyRunner {
public:
    // The study's inputs were read and passed both checks. Started paused,
    // no experiment takes a step before Resume.
    CStudyRunner(CStudyRun study, int jobs, int maxJobs, bool paused = false);
    CStudyRunner(const CStudyRunner&) = delete;
    CStudyRunner& operator=(const CStudyRunner&) = delete;
    // Stops the study at the next generation and waits for it.
    ~CStudyRunner();

    CBatchControl& Control() { return m_Control; }
    const CBatchControl& Control() const { return m_Control; }
    // Ends every experiment at its next generation; the study continues
    // where it was when it is run again.
    void Abort();

    bool IsOver() const { return m_bOver.load(std::memory_order_acquire); }
    // Over with every result and the study's files written.
    bool IsComplete() const;
    // Over by Abort before every experiment had finished.
    bool WasAborted() const;
    // Experiments with a result, those found and those run, of all; 0 of 0
    // until the study has looked for what an earlier run left.
    std::size_t DoneCount() const;
    std::size_t AllCount() const;
    // The experiments run here so far, to tell how long the rest takes.
    std::size_t RunCount() const;
    // The results so far, in the study's order.
    CStudyResults Results() const;
    // What went wrong, once over.
    std::vector<CStudyFault> Faults() const;

private:
    void Run();
    void Add(const CWorkItem& item);

    CStudyRun m_Study;
    CBatchControl m_Control;
    std::atomic<bool> m_bOver{false};
    mutable std::mutex m_Mutex;
    std::vector<CStudyResult> m_Results;
    std::size_t m_nAll = 0;
    std::size_t m_nRun = 0;
    std::vector<CStudyFault> m_Faults;
    bool m_bStoppedEarly = false;
    std::thread m_Thread;
};
