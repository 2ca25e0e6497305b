// The experiment of the page's Evolution tab, from the page's trail, genome
// and parameters, one generation per step, with the figures over its runs.
// Its documentation files go to the module's own file system.
#include <filesystem>
#include <memory>
#include <string>

#include "Bridge.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/Experiment.h"
#include "evolution/ExperimentSetup.h"
#include "evolution/Parameter.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/FigureTable.h"
#include "lab/figures/StatisticsSummary.h"
#include "model/WindowExperiment.h"
#include "platform/TextFile.h"

namespace {
constexpr const char* DOCU_DIR = "/docu/";

// The recorder follows the experiment, so it goes first.
struct CPageExperiment {
    explicit CPageExperiment(const CExperimentSetup& setup) : m_Experiment(setup) {}
    CExperiment m_Experiment;
    CExperimentRecorder m_Recorder{m_Experiment};
};

std::unique_ptr<CPageExperiment> g_pExperiment;

CExperimentStatistics Figures() {
    return ComputeStatistics(g_pExperiment->m_Recorder.Table());
}
void EndExperiment() {
    if (g_pExperiment)
        g_pExperiment->m_Experiment.End();
    g_pExperiment.reset();
}
} // namespace

// A new experiment, its first generation made; 0 and why in the result when
// the parameters cannot run.
ZORBEL_EXPORT int BeginExperiment() {
    EndExperiment();
    CExperimentSetup setup =
        FileExperimentSetup(g_Trail.ToDocument(), g_Gen.ToDocument(), g_Param.Values(), true);
    if (const std::string why = CEvol::RejectParameters(setup.m_Values, setup.m_nStates);
        !why.empty()) {
        SetResult(why);
        return 0;
    }
    // No file of the experiment before stays to be taken for this one's.
    std::error_code ignored;
    std::filesystem::remove_all(DOCU_DIR, ignored);
    std::filesystem::create_directories(DOCU_DIR, ignored);
    setup.m_DocuDir = DOCU_DIR;
    g_pExperiment = std::make_unique<CPageExperiment>(setup);
    // The page runs one experiment per worker.
    g_pExperiment->m_Experiment.Evol().SetThreadCount(1);
    g_pExperiment->m_Experiment.Begin();
    SetResult({});
    return 1;
}

// One step, as CExperiment::EStep numbers it; OVER without an experiment.
ZORBEL_EXPORT int StepExperiment() {
    if (!g_pExperiment)
        return static_cast<int>(CExperiment::EStep::OVER);
    return static_cast<int>(g_pExperiment->m_Experiment.Step());
}

enum EExperimentInfo : int {
    EXPERIMENT_RUN,
    EXPERIMENT_GENERATION,
    EXPERIMENT_FITNESS,
    EXPERIMENT_SUCCESSFUL_RUNS,
    EXPERIMENT_OVER,
    EXPERIMENT_STAGES,
    EXPERIMENT_POPULATION,
};

ZORBEL_EXPORT int ExperimentInfo(int what) {
    if (!g_pExperiment)
        return 0;
    const CExperiment& experiment = g_pExperiment->m_Experiment;
    switch (what) {
    case EXPERIMENT_RUN:
        return experiment.Run();
    case EXPERIMENT_GENERATION:
        return experiment.Generation();
    case EXPERIMENT_FITNESS:
        return experiment.Fitness();
    case EXPERIMENT_SUCCESSFUL_RUNS:
        return experiment.SuccessfulRuns();
    case EXPERIMENT_OVER:
        return experiment.IsOver() ? 1 : 0;
    case EXPERIMENT_STAGES:
        return experiment.Evol().StageCount();
    default:
        return experiment.Evol().m_nPopulationSize;
    }
}

// The fitness of every individual of the last evaluation, in the order the
// population graph draws them.
ZORBEL_EXPORT int IndividualFitness(int index) {
    return g_pExperiment->m_Experiment.Evol()
        .m_pPopulation[static_cast<std::size_t>(index)]
        .m_nFitness;
}

// The best of the last evaluation, packed as the engine keeps a genome, into
// the result; its states and the experiment's draws go with it.
ZORBEL_EXPORT int BestGenome() {
    const CEvol& evol = g_pExperiment->m_Experiment.Evol();
    const std::uint8_t* genome = evol.Best().Genome();
    return SetResult(std::string(genome, genome + evol.States() * ANT_VIEWS));
}

ZORBEL_EXPORT int BestGenomeStates() {
    return g_pExperiment->m_Experiment.Evol().States();
}

ZORBEL_EXPORT double ExperimentDraws() {
    return g_pExperiment->m_Experiment.Evol().Random().GetState();
}

// In the page's engine: the genome becomes the best the worker reported, as
// the window's does from the first step on.
ZORBEL_EXPORT void TakeBestGenome(int states, const std::uint8_t* genome, double draws) {
    TakeEvolvedGenome(states, genome, static_cast<std::uint32_t>(draws));
}

// The bytes of "statistics.txt" as far as the experiment has written it;
// -1 when its parameters document nothing.
ZORBEL_EXPORT int StatisticsBytes() {
    std::string bytes;
    if (!ReadWholeFile(std::string(DOCU_DIR) + STATISTICS_FILE, bytes)) {
        SetResult({});
        return -1;
    }
    return SetResult(std::move(bytes));
}

// The figures over the runs ended so far, as zorbel-cli evolve prints them.
ZORBEL_EXPORT int FiguresText() {
    if (!g_pExperiment)
        return SetResult({});
    return SetResult(ExperimentFiguresText(g_pExperiment->m_Recorder.Table(), Figures()));
}

// The figures for a page that words them itself, by the names of the figure
// table: how many values, the name of one, and its value, -1 where there is none.
ZORBEL_EXPORT int FigureCount() {
    return static_cast<int>(FigureValues().size());
}

ZORBEL_EXPORT int FigureName(int index) {
    return SetResult(FigureValues()[static_cast<std::size_t>(index)]->m_Name);
}

ZORBEL_EXPORT double FigureValue(int index) {
    if (!g_pExperiment)
        return -1;
    return FigureValues()[static_cast<std::size_t>(index)]->m_Get(Figures()).value_or(-1);
}

// The experiment's run table, for a series over seeds: its size, then per
// run 0 its generations, 1 success, 2 its start state, 3 the draws before it.
ZORBEL_EXPORT int RunCount() {
    return g_pExperiment ? static_cast<int>(g_pExperiment->m_Recorder.Table().m_Runs.size()) : 0;
}

ZORBEL_EXPORT double RunValue(int index, int what) {
    const CRunRecord& run =
        g_pExperiment->m_Recorder.Table().m_Runs[static_cast<std::size_t>(index)];
    switch (what) {
    case 0:
        return run.m_nGenerations;
    case 1:
        return run.m_bSucceeded ? 1 : 0;
    case 2:
        return run.m_StartState;
    default:
        return static_cast<double>(run.m_nDrawsBefore);
    }
}
