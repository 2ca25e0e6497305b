// The experiment a worker runs, the Evolution tab's (EvolutionPage.cpp) or a
// series seed's, with the figures over its runs. Its documentation files go
// to the module's own file system.
#include <filesystem>
#include <memory>
#include <string>

#include "Bridge.h"
#include "Followed.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/Experiment.h"
#include "evolution/ExperimentSetup.h"
#include "evolution/Parameter.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/StatisticsSummary.h"
#include "platform/TextFile.h"

namespace {
std::unique_ptr<CExperimentRecorder> g_pRecorder;
// A series seed's experiment; the Evolution tab's is g_EvolTab's.
std::unique_ptr<CExperiment> g_pSeed;

CExperimentStatistics Figures() {
    return ComputeStatistics(g_pRecorder->Table());
}
} // namespace

void ClearDocuDir() {
    std::error_code ignored;
    std::filesystem::remove_all(DOCU_DIR, ignored);
    std::filesystem::create_directories(DOCU_DIR, ignored);
}

void FollowExperiment(CExperiment* experiment) {
    g_pRecorder.reset();
    if (!experiment)
        return;
    experiment->Evol().SetThreadCount(1);
    g_pRecorder = std::make_unique<CExperimentRecorder>(*experiment);
}

const CExperimentRecorder* FollowedRecorder() {
    return g_pRecorder.get();
}

// A series seed's experiment from the page's trail, genome and parameters,
// its first generation made; 0 and why in the result when the parameters
// cannot run.
ZORBEL_EXPORT int BeginExperiment() {
    if (g_pSeed)
        g_pSeed->End();
    g_pSeed.reset();
    CExperimentSetup setup =
        FileExperimentSetup(g_Trail.ToDocument(), g_Gen.ToDocument(), g_Param.Values(), true);
    if (const std::string why = CEvol::RejectParameters(setup.m_Values, setup.m_nStates);
        !why.empty()) {
        SetResult(why);
        return 0;
    }
    ClearDocuDir();
    setup.m_DocuDir = DOCU_DIR;
    g_pSeed = std::make_unique<CExperiment>(setup);
    FollowExperiment(g_pSeed.get());
    g_pSeed->Begin();
    SetResult({});
    return 1;
}

// One step, as CExperiment::EStep numbers it; OVER without an experiment.
ZORBEL_EXPORT int StepExperiment() {
    if (!g_pSeed)
        return static_cast<int>(CExperiment::EStep::OVER);
    return static_cast<int>(g_pSeed->Step());
}

// The population of a series seed's experiment.
ZORBEL_EXPORT int SeedPopulation() {
    return g_pSeed ? g_pSeed->Evol().m_nPopulationSize : 0;
}

// The bytes of "statistics.txt" as far as the experiment has written it;
// -1 when its parameters document nothing.
ZORBEL_EXPORT int StatisticsBytes() {
    std::string bytes;
    if (ReadWholeFile(std::string(DOCU_DIR) + STATISTICS_FILE, MAX_STATISTICS_FILE_BYTES, bytes) !=
        EWholeRead::Done) {
        SetResult({});
        return -1;
    }
    return SetResult(std::move(bytes));
}

// The figures over the runs ended so far, as zorbel-cli evolve prints them.
ZORBEL_EXPORT int FiguresText() {
    if (!g_pRecorder)
        return SetResult({});
    return SetResult(ExperimentFiguresText(g_pRecorder->Table(), Figures()));
}

// The experiment's run table, for a series over seeds: its size, then per
// run 0 its generations, 1 success, 2 its start state, 3 the draws before it.
ZORBEL_EXPORT int RunCount() {
    return g_pRecorder ? static_cast<int>(g_pRecorder->Table().m_Runs.size()) : 0;
}

ZORBEL_EXPORT double RunValue(int index, int what) {
    const CRunRecord& run = g_pRecorder->Table().m_Runs[static_cast<std::size_t>(index)];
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
