// The page's Evolution tab in its worker, over the window's page model
// g_EvolTab: the same buttons, labels, graphs and experiment as the window's.
#include <chrono>
#include <cstdint>
#include <string>

#include "Bridge.h"
#include "Followed.h"
#include "core/Gen.h"
#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "evolution/Parameter.h"
#include "model/EvolTab.h"
#include "model/WindowExperiment.h"

// Shows the page: a new experiment from the worker's trail, genome and
// parameters, its first generation evaluated; 0 and why in the result when
// the parameters cannot run.
ZORBEL_EXPORT int EvolutionShow() {
    g_DocuDir = DOCU_DIR;
    ClearDocuDir();
    g_EvolTab.SetExperimentHandler(FollowExperiment);
    g_EvolTab.Show();
    SetResult(g_EvolTab.Experiment() ? std::string()
                                     : CEvol::RejectParameters(g_Param, g_Gen.GetNumStates()));
    return g_EvolTab.Experiment() ? 1 : 0;
}

enum EEvolutionButton : int { BUTTON_GENERATION, BUTTON_RUN, BUTTON_START, BUTTON_HALT };

ZORBEL_EXPORT void EvolutionButton(int button) {
    switch (button) {
    case BUTTON_GENERATION:
        g_EvolTab.StepGeneration();
        break;
    case BUTTON_RUN:
        g_EvolTab.StepRun();
        break;
    case BUTTON_START:
        g_EvolTab.Start();
        break;
    default:
        g_EvolTab.Halt();
    }
}

// The window's timer ticks for one slice of the worker's time: as many as
// fit while "Evolutionslauf" or "Start" goes on, one for "Generation".
ZORBEL_EXPORT void EvolutionTicks(double milliseconds) {
    if (g_EvolTab.IsRunning())
        g_EvolTab.TickFor(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double, std::milli>(milliseconds)));
}

enum EEvolutionState : int { STATE_RUNNING, STATE_OVER, STATE_BUTTONS, STATE_STEPPED };

ZORBEL_EXPORT int EvolutionState(int what) {
    switch (what) {
    case STATE_RUNNING:
        return g_EvolTab.IsRunning() ? 1 : 0;
    case STATE_OVER:
        return g_EvolTab.IsOver() ? 1 : 0;
    case STATE_BUTTONS:
        return g_EvolTab.Page().ButtonsEnabled() ? 1 : 0;
    default:
        return g_EvolTab.UserStepped() ? 1 : 0;
    }
}

// A label's text as EEvolLabel numbers them, into the result.
ZORBEL_EXPORT int EvolutionCaption(int label) {
    return SetResult(g_EvolTab.Page().Caption(static_cast<EEvolLabel>(label)));
}

// The fitness graph (0) or the population graph (1) as RGBA bytes, into the result.
ZORBEL_EXPORT int EvolutionGraph(int which) {
    const CCanvas& canvas =
        which == 0 ? g_EvolTab.Page().ImageEvolFitness : g_EvolTab.Page().ImageEvolPop;
    std::string bytes;
    bytes.reserve(canvas.Pixels().size() * 4);
    for (const TColor color : canvas.Pixels())
        bytes += {static_cast<char>(color >> 16 & 0xff), static_cast<char>(color >> 8 & 0xff),
                  static_cast<char>(color & 0xff), static_cast<char>(0xff)};
    return SetResult(std::move(bytes));
}

// The best of the last evaluation, packed as the engine keeps a genome, into
// the result; its states and the experiment's draws go with it.
ZORBEL_EXPORT int BestGenome() {
    const CEvol& evol = g_EvolTab.Experiment()->Evol();
    const std::uint8_t* genome = evol.Best().Genome();
    return SetResult(std::string(genome, genome + evol.States() * ANT_VIEWS));
}

ZORBEL_EXPORT int BestGenomeStates() {
    return g_EvolTab.Experiment()->Evol().States();
}

ZORBEL_EXPORT double ExperimentDraws() {
    return g_EvolTab.Experiment()->Evol().Random().GetState();
}

// In the page's engine: the genome becomes the best the worker reported, as
// the window's does from the first step on.
ZORBEL_EXPORT void TakeBestGenome(int states, const std::uint8_t* genome, double draws) {
    TakeEvolvedGenome(states, genome, static_cast<std::uint32_t>(draws));
}
