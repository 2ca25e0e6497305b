#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "evolution/Experiment.h"
#include "lab/run/BatchControl.h"

// One experiment of a batch: what it is made of (its documentation directory
// included), where its result goes and the start genome's file its result
// names (TrailJson; null without one).
struct CBatchExperiment {
    CExperimentSetup m_Setup;
    std::string m_ResultPath;
    nlohmann::json m_Genome;
    // The population file it saves every m_nCheckpointEvery generations
    // (0: never), at its runs' ends and when the batch stops, and removes
    // once its result is written; the state it goes on from, if any.
    std::string m_PopulationPath;
    int m_nCheckpointEvery = 0;
    std::optional<CPopulationState> m_Resume;
};

// How an experiment of a batch ended.
struct CExperimentEnd {
    // Ran to its end and its result was written.
    bool m_bFinished = false;
    // The files it could not write, its result among them, in order.
    std::vector<CDocuFailure> m_Unwritten;
};

// Many whole experiments on threads of this process, as zorbel-cli evolve
// runs each on its own: the documentation in its directory (made first), its
// result (as evolve --json writes it, last) beside it. The experiments share
// nothing but the trail's bytes, so they run side by side.
class CExperimentBatch {
public:
    // trailPath and trailBytes: the trail file the results name.
    CExperimentBatch(std::vector<CBatchExperiment> experiments, std::string trailPath,
                     std::string_view trailBytes);

    // Runs them on at least one and at most jobs threads, each with walkThreads
    // threads for its walks. Once stop says so, every experiment ends at its
    // next generation and no more start. tick is called on the calling thread a
    // few times a second with the number of experiments over, and stop is asked
    // there too. Gives how each experiment ended.
    std::vector<CExperimentEnd> Run(int jobs, int walkThreads, const std::function<bool()>& stop,
                                    const std::function<void(std::size_t)>& tick);
    // As above, on at most control's maximum of threads, paused, resumed,
    // stopped and given fewer or more jobs through control while it runs.
    std::vector<CExperimentEnd> Run(CBatchControl& control, int walkThreads,
                                    const std::function<bool()>& stop,
                                    const std::function<void(std::size_t)>& tick);

    // Called on the experiment's thread once its result is written, with
    // its place in the batch.
    void OnFinished(std::function<void(std::size_t)> finished) {
        m_OnFinished = std::move(finished);
    }

private:
    std::vector<CBatchExperiment> m_Experiments;
    std::string m_TrailPath;
    std::string m_TrailBytes;
    std::function<void(std::size_t)> m_OnFinished;
};
