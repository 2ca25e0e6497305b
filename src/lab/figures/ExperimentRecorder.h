#pragma once
#include "evolution/Experiment.h"
#include "lab/figures/RunTable.h"

// The run table of an experiment, recorded as it goes: what the figures
// over runs and the JSON result need of it.
class CExperimentRecorder {
public:
    // Follows the experiment from its next report on; lives as long as it steps.
    explicit CExperimentRecorder(CExperiment& experiment);
    CExperimentRecorder(const CExperimentRecorder&) = delete;
    CExperimentRecorder& operator=(const CExperimentRecorder&) = delete;

    const CRunTable& Table() const { return m_Runs.Table(); }
    // The table without the run going on, which has no generation yet.
    CRunTable EndedRuns() const;

private:
    CRunRecorder m_Runs;
};
