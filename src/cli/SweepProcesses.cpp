#include "cli/SweepProcesses.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {
// The running program's own file, even if it was replaced since it started.
const char* const SELF = "/proc/self/exe";

int ExitStatus(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}
} // namespace

CSweepProcesses::CSweepProcesses(std::vector<std::vector<std::string>> commands, int jobs)
    : m_Commands(std::move(commands)), m_nJobs(std::max(1, jobs)),
      m_Statuses(m_Commands.size(), -1) {}

bool CSweepProcesses::Start(std::size_t index) {
    std::vector<std::string> args{"zorbel-cli"};
    args.insert(args.end(), m_Commands[index].begin(), m_Commands[index].end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The worker gets the signal mask the sweep had before it waited for SIGCHLD.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &m_WorkerMask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, SELF, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        m_Statuses[index] = 127;
        return false;
    }
    m_Running.emplace_back(pid, index);
    return true;
}

std::size_t CSweepProcesses::Reap() {
    std::size_t reaped = 0;
    for (auto running = m_Running.begin(); running != m_Running.end();) {
        int status = 0;
        if (waitpid(running->first, &status, WNOHANG) == running->first) {
            m_Statuses[running->second] = ExitStatus(status);
            running = m_Running.erase(running);
            ++reaped;
        } else {
            ++running;
        }
    }
    return reaped;
}

std::vector<int> CSweepProcesses::Run(const CInterruptCatcher& interrupt,
                                      const std::function<void(std::size_t)>& onTick) {
    // A worker's end wakes the sweep at once, so the next one starts without delay.
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnded, &m_WorkerMask);
    std::size_t next = 0;
    std::size_t finished = 0;
    bool stopping = false;
    while (true) {
        if (!stopping && interrupt.Requested()) {
            stopping = true;
            for (const auto& [pid, index] : m_Running)
                kill(pid, SIGTERM);
        }
        finished += Reap();
        while (!stopping && next < m_Commands.size() &&
               m_Running.size() < static_cast<std::size_t>(m_nJobs))
            finished += !Start(next++);
        onTick(finished);
        if (m_Running.empty() && (stopping || next == m_Commands.size()))
            break;
        // Woken early by a worker's end or by SIGINT and SIGTERM, whose handler
        // ends the wait; otherwise a few times a second for the progress line.
        const timespec tick{0, 250'000'000};
        sigtimedwait(&childEnded, nullptr, &tick);
    }
    sigprocmask(SIG_SETMASK, &m_WorkerMask, nullptr);
    return m_Statuses;
}
