#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "evolution/Experiment.h"
#include "files/ElFile.h"
#include "files/ReadError.h"
#include "model/EvolPage.h"
#include "platform/Translation.h"

// The Evolution page over the window's experiment: its labels, the fitness
// and population graphs, the buttons and TimerEvolve, one step per tick.
class CEvolTab {
public:
    // Short enough that the window answers between the accelerated ticks.
    static constexpr std::chrono::milliseconds ACCELERATED_TICK_BUDGET{15};

    enum EMode : std::uint8_t { MODE_IDLE = 0, MODE_GENERATION = 1, MODE_RUN = 2, MODE_ALL = 3 };

    // A new experiment from the window's trail, genome and parameters; the
    // one before it ends.
    void Show();
    void Leave();
    // "Population speichern…": the experiment's state at the generation
    // boundary it stands at, for the window or zorbel-cli to go on from.
    CFileOutcome SavePopulation(CFileDialog& dialog);
    // The text of that file; empty without an experiment.
    std::string PopulationText() const;
    // "Population fortsetzen…": the experiment becomes the saved one, which
    // goes on bit for bit; refused, by name, when the window's trail,
    // parameters, genome or rule marking are not the ones it was made from.
    CFileOutcome ContinuePopulation(CFileDialog& dialog);
    // "Population als Start…": a new experiment on the trail now loaded
    // whose every run begins with the saved individuals, their number and
    // states replacing the parameters'.
    CFileOutcome StartFromPopulation(CFileDialog& dialog);
    // Both from a state read already; why not, empty when done.
    std::string ContinueFrom(const CPopulationState& state);
    std::string StartFrom(const CPopulationState& state);
    // Modified once the user stepped the experiment since it was shown,
    // saved or opened.
    CElFile& PopulationFile() { return m_PopulationFile; }
    const CElFile& PopulationFile() const { return m_PopulationFile; }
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
    void ToggleAccelerate();

    // Over: the last run has ended, or the parameters could not be run.
    bool IsOver() const { return m_bOver; }
    // "Generation", "Evolutionslauf" or "Start" goes on: TimerEvolve is due.
    bool IsRunning() const { return m_Mode != MODE_IDLE; }
    // The user pressed "Generation", "Evolutionslauf" or "Start" since the
    // page was shown: the window's genome follows the experiment.
    bool UserStepped() const { return m_bStepped; }
    CEvolPage& Page() { return m_Page; }
    // Follows every experiment the page sets up from now on, after the page.
    void AddObserver(CExperimentObserver observer) { m_Observers.push_back(std::move(observer)); }
    // Given every experiment the page sets up from now on, after its observers
    // and before its first generation, so that it can be followed whole;
    // none where the parameters cannot be run.
    void SetExperimentHandler(std::function<void(CExperiment*)> handler) {
        m_OnExperiment = std::move(handler);
    }
    // The observers and the handler.
    void ClearObservers() {
        m_Observers.clear();
        m_OnExperiment = nullptr;
    }
    // The experiment the page shows; none before it is shown or after it is left.
    const CExperiment* Experiment() const { return m_pExperiment.get(); }

    std::int32_t m_nCurrentRun = 0;
    std::int32_t m_nSuccessfulRuns = 0;
    std::int32_t m_nCurrentGeneration = 0;
    std::int32_t m_nCurrentFitness = 0;
    std::uint8_t m_Mode = MODE_IDLE;
    std::vector<CLocation> m_pFitnessPoints;

private:
    // The page over a new experiment of this setup, begun or resumed.
    void ShowExperiment(const CExperimentSetup& setup, const CPopulationState* resumed);
    void ShowResumed();
    // What "Population fortsetzen…" continues the state with: the window's
    // inputs, and the start population the state was made from.
    CExperimentSetup ContinuedSetup(const CPopulationState& state) const;
    CExperimentObserver WindowObserver();
    // The window's genome, ant and trail after a report, once the user stepped.
    void FollowInWindow();
    CExperimentObserver PageObserver();
    void SetMode(std::uint8_t mode);
    void UserStep(std::uint8_t mode);
    void ShowNumber(EEvolLabel label, std::int32_t number);
    void ShowGeneration();
    void NewFitnessCurve();
    void ClearPopulationGraph();
    void DrawPopulation();
    void EndExperiment();

    CEvolPage m_Page;
    // The population the last "Population als Start…" opened: a population
    // saved from that experiment goes on from it too.
    std::optional<CPopulationState> m_StartedFrom;
    CElFile m_PopulationFile{ToTranslate("Populations-Dateien (*.pop)|*.POP"), "pop",
                             ToTranslate("Population: "), NO_STATUS_PANEL, false};
    std::unique_ptr<CExperiment> m_pExperiment;
    std::vector<CExperimentObserver> m_Observers;
    std::function<void(CExperiment*)> m_OnExperiment;
    bool m_bOver = false;
    // "Generation", "Evolutionslauf" or "Start" was pressed since the page was shown.
    bool m_bStepped = false;
    // Within TickFor the window's genome, ant and trail wait for the batch's
    // last generation: nobody sees them in between.
    bool m_bInBatch = false;
    bool m_bWindowBehind = false;
};

extern CEvolTab g_EvolTab;
// Process-wide switch of the menu "Evolution beschleunigen".
extern bool g_AccelerateEvolution;
