// An experiment frozen into its population file at any generation boundary
// and resumed, as often as it is stopped, leaves what it leaves when it runs
// through.
#include <filesystem>
#include <map>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/Experiment.h"
#include "evolution/PopulationFile.h"
#include "lab/figures/ExperimentRecorder.h"

namespace {
struct CCase {
    const char* m_Name;
    // An example's file, or nullptr for a far stage that random ants rarely
    // reach, so that nearly every walk takes its whole budget.
    const char* m_Trail;
    int m_States;
    CParameterValues m_Values;
    bool m_bMark;
    int m_Threads;
    // Steps between two stops; 1 stops at every generation boundary.
    int m_nEvery;
};

CExperimentSetup Setup(const CCase& c, const std::filesystem::path& dir) {
    CTrailDocument trail;
    CReadError error;
    if (c.m_Trail)
        EXPECT_TRUE(ParseTrailFile(ReadBytes(std::string(ZORBEL_EXAMPLES_DIR) + "/" + c.m_Trail),
                                   trail, error));
    else
        trail.m_Stages = {{31, 31, 3000}};
    CGenDocument genome;
    genome.m_NoOfStates = c.m_States;
    CExperimentSetup setup = FileExperimentSetup(trail, genome, c.m_Values, false);
    setup.m_DocuDir = dir.string() + "/";
    setup.m_bMarkRuleUsage = c.m_bMark;
    return setup;
}

// What an experiment leaves: its files, its run table, its last best genome
// and where its generator stands.
struct COutcome {
    std::map<std::string, std::string> m_Files;
    CRunTable m_Runs;
    std::string m_Best;
    std::uint32_t m_GeneratorState = 0;
    int m_nMostThreads = 1;

    bool operator==(const COutcome& other) const {
        return m_Files == other.m_Files && m_Runs == other.m_Runs && m_Best == other.m_Best &&
               m_GeneratorState == other.m_GeneratorState;
    }
};

// Runs the case to its end, frozen to text and resumed in a new experiment
// every `every` steps; 0 runs it through.
COutcome RunStopping(const CCase& c, const std::filesystem::path& dir, int every) {
    std::filesystem::create_directories(dir);
    const CExperimentSetup setup = Setup(c, dir);
    COutcome outcome;
    std::string frozen;
    for (bool first = true;; first = false) {
        CExperiment experiment(setup);
        experiment.Evol().SetThreadCount(c.m_Threads);
        const CExperimentRecorder recorder(experiment);
        if (first) {
            experiment.Begin();
        } else {
            CPopulationState state;
            CReadError error;
            EXPECT_TRUE(ParsePopulationFile(frozen, state, error)) << error.Describe();
            EXPECT_EQ(FirstForeignInput(setup, state), EForeignInput::NONE);
            experiment.Resume(state);
        }
        for (int steps = 0; !experiment.IsOver() && (every == 0 || steps < every); ++steps) {
            experiment.Step();
            outcome.m_nMostThreads =
                std::max(outcome.m_nMostThreads, experiment.Evol().WalkThreadCount());
        }
        frozen = FormatPopulationFile(experiment.Freeze());
        experiment.End();
        if (experiment.IsOver()) {
            outcome.m_Runs = recorder.Table();
            outcome.m_Best = experiment.Evol().Best().GenomeText(true);
            outcome.m_GeneratorState = experiment.Evol().Random().GetState();
            break;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        outcome.m_Files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return outcome;
}
} // namespace

using ExperimentResumeTest = ModelTest;

TEST_F(ExperimentResumeTest, StoppedAndResumedAtAnyBoundaryItLeavesWhatItLeavesWhole) {
    const CCase cases[] = {
        // Stage genomes, runs that end early and late, every boundary a stop.
        {"stage genomes", "serpentine.trl", 4,
         ExperimentValues(4, 40, 200, 20, 3, DOCU_STAGE_GENOMES), false, 1, 1},
        {"marked rules, a stop every 7", "climb.trl", 6,
         ExperimentValues(3, 60, 150, 15, 9, DOCU_MAX_FIT_GENOMES), true, 1, 7},
        {"blind search", "gaps.trl", 4, ExperimentValues(2, 12, 100, 0, 42, DOCU_STATISTICS), false,
         1, 1},
        // Long walks, so that the walks share threads.
        {"threaded walks", nullptr, 8, ExperimentValues(2, 5, 2000, 200, 5, DOCU_STAGE_GENOMES),
         false, 8, 2},
    };
    for (const CCase& c : cases) {
        const TempDir whole, stopped;
        const COutcome expected = RunStopping(c, whole.Path(), 0);
        const COutcome resumed = RunStopping(c, stopped.Path(), c.m_nEvery);
        EXPECT_TRUE(resumed == expected) << c.m_Name;
        EXPECT_TRUE(expected.m_Files.contains("statistics.txt")) << c.m_Name;
        EXPECT_EQ(expected.m_Runs.m_Runs.size(),
                  static_cast<std::size_t>(c.m_Values.numberEvolRuns))
            << c.m_Name;
        if (c.m_Threads > 1) {
            EXPECT_GT(expected.m_nMostThreads, 1) << c.m_Name;
        }
    }
}
