#include "lab/run/ExperimentBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "evolution/PopulationFile.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/study/StatisticsJson.h"
#include "platform/BackgroundSave.h"
#include "platform/SaveFile.h"

namespace {
// Runs one experiment until it is over or the batch stops; its result only when it is over.
CExperimentEnd RunOne(const CBatchExperiment& item, int walkThreads, const std::string& trailPath,
                      std::string_view trailBytes, CBatchControl& control) {
    CExperimentEnd outcome;
    // A directory that cannot be made shows as the files that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(item.m_Setup.m_DocuDir, ignored);
    CExperiment experiment(item.m_Setup);
    experiment.Evol().SetThreadCount(walkThreads);
    const CExperimentRecorder runs(experiment);
    experiment.AddObserver({.m_OnDocuFailures = [&](const std::vector<CDocuFailure>& failed) {
        outcome.m_Unwritten = failed;
    }});
    if (item.m_Resume)
        experiment.Resume(*item.m_Resume);
    else
        experiment.Begin();
    const bool checkpoints = item.m_nCheckpointEvery > 0;
    // Written beside the experiment, which only freezes its state for it.
    std::optional<CBackgroundSave> population;
    if (checkpoints)
        population.emplace(item.m_PopulationPath);
    const auto checkpoint = [&] {
        auto state = std::make_shared<CPopulationState>(experiment.Freeze());
        population->Save([state] { return FormatPopulationFile(*state); });
    };
    // Asked after the last generation too, so that no experiment ends while paused.
    while (control.MayStep() && !experiment.IsOver()) {
        const CExperiment::EStep step = experiment.Step();
        if (checkpoints && step != CExperiment::EStep::OVER &&
            IsCheckpointDue(step, experiment.Generation(), item.m_nCheckpointEvery))
            checkpoint();
    }
    const bool over = experiment.IsOver();
    if (!over && checkpoints)
        checkpoint();
    experiment.End();
    if (population)
        if (const CSaveResult saved = population->Wait(); !saved)
            outcome.m_Unwritten.push_back({item.m_PopulationPath, saved});
    if (!over)
        return outcome;
    const CSaveResult saved = SaveFileReplacing(
        item.m_ResultPath, ExperimentResultText(runs.Table(), item.m_Setup.m_Values, trailPath,
                                                trailBytes, item.m_Genome));
    if (!saved)
        outcome.m_Unwritten.push_back({item.m_ResultPath, saved});
    // The result holds all an ended experiment leaves to go on from.
    if (saved && !item.m_PopulationPath.empty())
        std::filesystem::remove(item.m_PopulationPath, ignored);
    outcome.m_bFinished = outcome.m_Unwritten.empty();
    return outcome;
}
} // namespace

CExperimentBatch::CExperimentBatch(std::vector<CBatchExperiment> experiments, std::string trailPath,
                                   std::string_view trailBytes)
    : m_Experiments(std::move(experiments)), m_TrailPath(std::move(trailPath)),
      m_TrailBytes(trailBytes) {}

std::vector<CExperimentEnd> CExperimentBatch::Run(int jobs, int walkThreads,
                                                  const std::function<bool()>& stop,
                                                  const std::function<void(std::size_t)>& tick) {
    CBatchControl control(jobs, jobs);
    return Run(control, walkThreads, stop, tick);
}

std::vector<CExperimentEnd> CExperimentBatch::Run(CBatchControl& control, int walkThreads,
                                                  const std::function<bool()>& stop,
                                                  const std::function<void(std::size_t)>& tick) {
    std::vector<CExperimentEnd> outcomes(m_Experiments.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t over = 0;
    auto work = [&](int worker) {
        while (control.MayStart(worker)) {
            const std::size_t i = next++;
            if (i >= m_Experiments.size())
                break;
            outcomes[i] = RunOne(m_Experiments[i], walkThreads, m_TrailPath, m_TrailBytes, control);
            if (outcomes[i].m_bFinished && m_OnFinished)
                m_OnFinished(i);
            const std::lock_guard lock(mutex);
            ++over;
            ended.notify_one();
        }
        control.Leave();
    };
    const int threads = static_cast<int>(
        std::clamp<std::size_t>(m_Experiments.size(), 1, std::max(control.MaxJobs(), 1)));
    control.Open(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work, t);
    {
        std::unique_lock lock(mutex);
        while (over < m_Experiments.size()) {
            if (stop())
                control.Stop();
            if (control.IsStopped())
                break;
            const std::size_t count = over;
            lock.unlock();
            tick(count);
            lock.lock();
            // Woken at once when an experiment ends; otherwise a few times a
            // second for the progress line and the question whether to stop.
            ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return over != count; });
        }
    }
    // Workers beyond the jobs wait for experiments there are no more of.
    control.Stop();
    for (std::thread& worker : workers)
        worker.join();
    tick(over);
    return outcomes;
}
