#pragma once
#include <csignal>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Interrupt.h"

// Runs commands of this very program as separate processes, at most jobs at
// once, each with standard output on /dev/null; the engine's globals are
// per process, so each experiment has its own.
class CSweepProcesses {
public:
    // commands[i] are the arguments after the program's name.
    CSweepProcesses(std::vector<std::vector<std::string>> commands, int jobs);

    // Runs all (or, once interrupt is requested, ends the running ones with
    // SIGTERM and starts no more). onTick is called a few times a second with
    // the number of commands finished. Returns each one's exit status, 128 +
    // the signal for one ended by a signal, -1 for one not started.
    std::vector<int> Run(const CInterruptCatcher& interrupt,
                         const std::function<void(std::size_t)>& onTick);

private:
    bool Start(std::size_t index);
    // Collects the workers that ended; returns how many.
    std::size_t Reap();

    std::vector<std::vector<std::string>> m_Commands;
    int m_nJobs;
    std::vector<int> m_Statuses;
    // Running processes and the command each one runs.
    std::vector<std::pair<int, std::size_t>> m_Running;
    sigset_t m_WorkerMask{};
};
