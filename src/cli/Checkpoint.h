#pragma once
#include <memory>
#include <optional>
#include <string>

#include "cli/EvolveOptions.h"
#include "cli/Trace.h"
#include "evolution/Experiment.h"
#include "platform/BackgroundSave.h"

// The population file an evolve command keeps as it goes: every N
// generations of a run, at the end of each run and when it is interrupted.
// Written beside the experiment, which only freezes its state for it.
class CCheckpoint {
public:
    CCheckpoint(const std::optional<std::string>& path, int every);

    // After a step, when one of the moments above has come.
    void AfterStep(const CExperiment& experiment, CExperiment::EStep step, CTrace& trace);
    // Now; the trace is flushed first, so that the file names its whole length.
    void Write(const CExperiment& experiment, CTrace& trace);
    // Waits for the last file; false after naming it on standard error.
    bool Finish();

private:
    std::unique_ptr<CBackgroundSave> m_pSave;
    int m_nEvery;
};

// The state of --resume, when it was frozen from the experiment these options
// and this setup make; without one after naming on standard error what is
// wrong, be it the file or one of the other inputs.
std::optional<CPopulationState> ReadResumedState(const CEvolveOptions& options,
                                                 const CExperimentSetup& setup);
// The trace of --trace of a resumed experiment, cut back to what the state
// names; false after naming what is wrong.
bool ContinueTrace(const std::string& path, const CPopulationState& state, CTrace& trace);
