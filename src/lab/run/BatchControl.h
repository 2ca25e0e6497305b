#pragma once
#include <condition_variable>
#include <mutex>

// Steers a running batch of experiments from another thread: pause, resume,
// stop and how many experiments run at once. The batch's workers ask it
// between generations, so that an experiment pauses or stops only at a
// generation's end and the results do not depend on when.
class CBatchControl {
public:
    // jobs: experiments at once at the start, at most maxJobs (and at least 1) later.
    CBatchControl(int jobs, int maxJobs);
    CBatchControl(const CBatchControl&) = delete;
    CBatchControl& operator=(const CBatchControl&) = delete;

    void Pause();
    void Resume();
    // Every experiment ends at its next generation; none starts.
    void Stop();
    void SetJobs(int jobs);

    int Jobs() const;
    int MaxJobs() const { return m_nMaxJobs; }
    bool IsPaused() const;
    bool IsStopped() const;
    // Paused, and every worker of a batch that started waits: no experiment
    // takes a step or ends until Resume.
    bool IsHeld() const;
    // Workers that wait now, so that a watcher can tell one held from one that
    // went on without waiting for it to end.
    int WaitingCount() const;

    // For the batch: its workers, numbered from 0, before they start.
    void Open(int workers);
    // Before a worker takes another experiment: waits while the batch is
    // paused or the worker is one too many; false once stopped.
    bool MayStart(int worker);
    // Before an experiment's next generation, and before it ends: waits while
    // the batch is paused; false once stopped. A worker beyond the jobs
    // finishes the experiment it has, so that every experiment taken ends.
    bool MayStep();
    // The worker takes no more experiments.
    void Leave();

private:
    bool Wait(bool countJobs, int worker);

    const int m_nMaxJobs;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_nJobs;
    int m_nLive = 0;
    int m_nWaiting = 0;
    bool m_bOpen = false;
    bool m_bPaused = false;
    bool m_bStopped = false;
};
