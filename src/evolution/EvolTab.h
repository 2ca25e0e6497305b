#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "evolution/Documentation.h"
#include "evolution/EvolPage.h"
#include "platform/SaveFile.h"

// Reports of an experiment for a caller that follows it.
struct CEvolObserver {
    // After every evaluation: run, generation, best fitness.
    std::function<void(int, int, int)> m_OnGeneration;
    // When a run ends: run, its last generation, that generation's best fitness.
    std::function<void(int, int, int)> m_OnRunEnd;
    // Once, when the experiment is over, left or started afresh: the
    // documentation files it could not write, when there are any.
    std::function<void(const std::vector<CDocuFailure>&)> m_OnDocuFailures;
    // Before a run's first draw: run, the generator's state. Defaulted so that
    // observers listing only the first two stay complete.
    std::function<void(int, std::uint32_t)> m_OnRunStart = nullptr;
};

// The experiment control of the Evolution page: runs of generations, one
// step per timer tick, the labels, the fitness graph and "statistics.txt".
class CEvolTab {
public:
    // Short enough that the window answers between the accelerated ticks.
    static constexpr std::chrono::milliseconds ACCELERATED_TICK_BUDGET{15};

    enum EMode : std::uint8_t { MODE_IDLE = 0, MODE_GENERATION = 1, MODE_RUN = 2, MODE_ALL = 3 };

    void Show();
    void Leave();
    void StepGeneration();
    void StepRun();
    void Start();
    void Halt();
    void Tick();
    // As many ticks as fit into the budget, at least one, while the mode
    // "Evolutionslauf" or "Start" goes on; "Generation" makes exactly one.
    // Gives the number of ticks made.
    int TickFor(std::chrono::steady_clock::duration budget);
    // What one tick of TimerEvolve runs: one Tick, or TickFor while
    // "Evolution beschleunigen" is on.
    void TimerTick();
    void ShowGeneration();
    void NewFitnessCurve();
    void WriteStatistics(std::int32_t run, std::int32_t generation, std::int32_t fitness);
    void ToggleAccelerate();

    // Over: the last run has ended, or the parameters could not be run.
    bool IsOver() const { return m_bOver; }
    // "Generation", "Evolutionslauf" or "Start" goes on: TimerEvolve is due.
    bool IsRunning() const { return m_Mode != MODE_IDLE; }
    // Without a population graph the engine draws none; for a caller without a window.
    void SetPopulationGraphShown(bool shown) { m_bPopulationGraphShown = shown; }
    CEvolPage& Page() { return m_Page; }
    void SetObserver(CEvolObserver observer) { m_Observer = std::move(observer); }

    std::int32_t m_nCurrentRun = 0;
    std::int32_t m_nSuccessfulRuns = 0;
    std::int32_t m_nCurrentGeneration = 0;
    std::int32_t m_nCurrentFitness = 0;
    std::uint8_t m_Mode = MODE_IDLE;
    std::vector<CLocation> m_pFitnessPoints;
    std::unique_ptr<CAppendFile> m_pStatistics;

private:
    void SetMode(std::uint8_t mode);
    void ShowNumber(EEvolLabel label, std::int32_t number);
    void ShowFirstGeneration();
    void EvaluateGeneration();
    void EndExperiment();
    void ReportDocuFailures();

    CEvolPage m_Page;
    CEvolObserver m_Observer;
    bool m_bOver = false;
    bool m_bDocuReported = true;
    bool m_bPopulationGraphShown = true;
};

extern CEvolTab g_EvolTab;
// Process-wide switch of the menu "Evolution beschleunigen".
extern bool g_AccelerateEvolution;
