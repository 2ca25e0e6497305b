#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "platform/SaveFile.h"

// Reports of an experiment for one that follows it; any report may be left
// empty, so an observer names only the ones it needs.
struct CExperimentObserver {
    // Before a run's first draw: run, the generator's state.
    std::function<void(int, std::uint32_t)> m_OnRunStart = nullptr;
    // After every evaluation: run, generation, best fitness.
    std::function<void(int, int, int)> m_OnGeneration = nullptr;
    // When a run ends: run, its last generation, that generation's best fitness.
    std::function<void(int, int, int)> m_OnRunEnd = nullptr;
    // After the last run has ended.
    std::function<void()> m_OnOver = nullptr;
    // Once, when the experiment is over or ended early: the documentation
    // files it could not write, when there are any.
    std::function<void(const std::vector<CDocuFailure>&)> m_OnDocuFailures = nullptr;
};

// The runs of generations of one experiment, one step at a time, with
// "statistics.txt" and the reports to every observer. The command line, the
// window and the lab drive experiments through it.
class CExperiment {
public:
    // What a step made.
    enum class EStep : std::uint8_t {
        // The next generation of the run.
        GENERATION,
        // The end of a run and the first generation of the next one.
        NEXT_RUN,
        // The end of the last run: the experiment is over.
        OVER,
    };

    // The setup must be one CEvol::RejectParameters accepts.
    explicit CExperiment(const CExperimentSetup& setup);
    CExperiment(const CExperiment&) = delete;
    CExperiment& operator=(const CExperiment&) = delete;

    // Observers added before Begin see the whole experiment.
    void AddObserver(CExperimentObserver observer);
    // The first generation of the first run, and "statistics.txt" opened.
    void Begin();
    // In place of Begin: goes on from a state frozen from an experiment of the
    // same setup. Observers see the ended runs start and end again, and the
    // current one start; "statistics.txt" is written anew up to here.
    void Resume(const CPopulationState& state);
    // Everything the next steps depend on, at the boundary after the last one.
    CPopulationState Freeze() const;
    // Nothing once the experiment is over.
    EStep Step();
    // Reports the documentation files that could not be written, once; no
    // more steps are made after it.
    void End();

    bool IsOver() const { return m_bOver; }
    std::int32_t Run() const { return m_nCurrentRun; }
    std::int32_t Generation() const { return m_nCurrentGeneration; }
    std::int32_t Fitness() const { return m_nCurrentFitness; }
    std::int32_t SuccessfulRuns() const { return m_nSuccessfulRuns; }
    const CEvol& Evol() const { return m_Evol; }
    CEvol& Evol() { return m_Evol; }

private:
    void FirstGeneration();
    void EvaluateGeneration();
    void EndRun();
    void Finish();
    void ReportDocuFailures();
    void OpenStatistics();

    CEvol m_Evol;
    std::string m_TrailSha256;
    std::string m_GenomeSha256;
    std::vector<CFrozenRun> m_Runs;
    std::uint32_t m_RunStartState = 0;
    std::vector<CExperimentObserver> m_Observers;
    std::unique_ptr<CAppendFile> m_pStatistics;
    std::int32_t m_nCurrentRun = 1;
    std::int32_t m_nCurrentGeneration = 1;
    std::int32_t m_nCurrentFitness = 0;
    std::int32_t m_nSuccessfulRuns = 0;
    bool m_bOver = false;
    bool m_bEnded = false;
    bool m_bDocuReported = false;
};
