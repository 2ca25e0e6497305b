#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"

// One point of the fitness graph.
struct CLocation {
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;

    bool operator==(const CLocation&) const = default;
};

// The labels of the Evolution page that the experiment writes.
enum class EEvolLabel {
    LabelEvolMaxFit1,
    LabelEvolCurrFit,
    LabelEvolMaxGen1,
    LabelEvolMaxFit2,
    LabelEvolPopulSize,
    LabelEvolCurrGeneration,
    LabelEvolMaxGen2,
    LabelEvolCurrEvolRun,
    LabelEvolMaxRuns,
    LabelEvolSuccessRuns,
};
constexpr int EVOL_LABEL_COUNT = 10;

// The Evolution page's controls as the experiment sees them. The window
// mirrors them after every change; without a window they are only kept.
class CEvolPage {
public:
    static constexpr int GRAPH_WIDTH = 350;
    static constexpr int GRAPH_HEIGHT = 140;

    CEvolPage();

    void SetCaption(EEvolLabel label, const std::string& text);
    const std::string& Caption(EEvolLabel label) const;
    // ButtonEvolGen, ButtonEvolRun, ButtonEvolStart and ButtonEvolHalt together.
    void SetButtonsEnabled(bool enabled);
    bool ButtonsEnabled() const { return m_bButtonsEnabled; }
    void SetPopGraphicsVisible(bool visible);
    bool PopGraphicsVisible() const { return m_bPopGraphicsVisible; }
    // The main window's TimerEvolve.
    void SetTimerEnabled(bool enabled);
    bool TimerEnabled() const { return m_bTimerEnabled; }
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

    CCanvas ImageEvolFitness;
    CCanvas ImageEvolPop;

private:
    void Changed();

    std::array<std::string, EVOL_LABEL_COUNT> m_Captions;
    bool m_bButtonsEnabled = true;
    bool m_bPopGraphicsVisible = false;
    bool m_bTimerEnabled = false;
    std::function<void()> m_OnChange;
};

// Reports of an experiment for a caller that follows it.
struct CEvolObserver {
    // After every evaluation: run, generation, best fitness.
    std::function<void(int, int, int)> m_OnGeneration;
    // When a run ends: run, its last generation, that generation's best fitness.
    std::function<void(int, int, int)> m_OnRunEnd;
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
    CEvolPage& Page() { return m_Page; }
    void SetObserver(CEvolObserver observer) { m_Observer = std::move(observer); }

    std::int32_t m_nCurrentRun = 0;
    std::int32_t m_nSuccessfulRuns = 0;
    std::int32_t m_nCurrentGeneration = 0;
    std::int32_t m_nCurrentFitness = 0;
    std::uint8_t m_Mode = MODE_IDLE;
    std::vector<CLocation> m_pFitnessPoints;
    std::unique_ptr<std::ofstream> m_pStatistics;

private:
    void SetMode(std::uint8_t mode);
    void ShowNumber(EEvolLabel label, std::int32_t number);
    void ShowFirstGeneration();
    void EndExperiment();

    CEvolPage m_Page;
    CEvolObserver m_Observer;
    bool m_bOver = false;
};

extern CEvolTab g_EvolTab;
// Process-wide switch of the menu "Evolution beschleunigen".
extern bool g_AccelerateEvolution;
