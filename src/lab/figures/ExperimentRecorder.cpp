#include "lab/figures/ExperimentRecorder.h"

namespace {
CRunRecorder RecorderFor(const CEvol& evol) {
    const CParameterValues& values = evol.Values();
    return CRunRecorder(static_cast<std::uint32_t>(values.randomSeed), values.populationSize,
                        values.maxNumberGenerations);
}
} // namespace

CExperimentRecorder::CExperimentRecorder(CExperiment& experiment)
    : m_Runs(RecorderFor(experiment.Evol())) {
    const std::int32_t stages = experiment.Evol().StageCount();
    CExperimentObserver observer;
    observer.m_OnRunStart = [this](int, std::uint32_t state) { m_Runs.RunStarted(state); };
    observer.m_OnRunEnd = [this, stages](int, int generation, int fitness) {
        m_Runs.RunEnded(generation, fitness >= stages);
    };
    experiment.AddObserver(std::move(observer));
}

CRunTable CExperimentRecorder::EndedRuns() const {
    CRunTable table = Table();
    // Every ended run has one generation at least.
    if (!table.m_Runs.empty() && table.m_Runs.back().m_nGenerations == 0)
        table.m_Runs.pop_back();
    return table;
}
