// Experiments are values: several of different sizes run at once on threads
// of one process, and each gives what it gives alone.
#include <filesystem>
#include <map>
#include <thread>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/Experiment.h"

namespace {
CTrailDocument Trail(const std::string& path) {
    CTrailDocument document;
    CReadError error;
    EXPECT_TRUE(ParseTrailFile(ReadBytes(path), document, error)) << path;
    return document;
}

struct CCase {
    const char* m_Name;
    std::string m_Trail;
    int m_States;
    CParameterValues m_Values;
    bool m_bMark;
    int m_Threads;
};

// Everything an experiment leaves: its reports, its files and its last best genome.
struct COutcome {
    std::vector<std::string> m_Reports;
    std::map<std::string, std::string> m_Files;
    std::string m_Best;
    std::uint32_t m_GeneratorState = 0;

    bool operator==(const COutcome&) const = default;
};

COutcome RunWhole(const CCase& c, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    CGenDocument genome;
    genome.m_NoOfStates = c.m_States;
    CExperimentSetup setup = FileExperimentSetup(Trail(c.m_Trail), genome, c.m_Values, false);
    setup.m_DocuDir = dir.string() + "/";
    setup.m_bMarkRuleUsage = c.m_bMark;
    CExperiment experiment(setup);
    experiment.Evol().SetThreadCount(c.m_Threads);
    COutcome outcome;
    experiment.AddObserver({.m_OnRunStart =
                                [&](int run, std::uint32_t state) {
                                    outcome.m_Reports.push_back("start " + std::to_string(run) +
                                                                " " + std::to_string(state));
                                },
                            .m_OnGeneration =
                                [&](int run, int generation, int fitness) {
                                    outcome.m_Reports.push_back(std::to_string(run) + "/" +
                                                                std::to_string(generation) + ":" +
                                                                std::to_string(fitness));
                                },
                            .m_OnOver = [&] { outcome.m_Reports.push_back("over"); }});
    experiment.Begin();
    while (!experiment.IsOver())
        experiment.Step();
    experiment.End();
    const CEvol& evol = experiment.Evol();
    outcome.m_Best = evol.Best().GenomeText(true);
    outcome.m_GeneratorState = evol.Random().GetState();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        outcome.m_Files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return outcome;
}

// The genome files ("evol0003.gen") in the directory, by name.
std::map<std::string, std::string> GenomeFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".gen")
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}
} // namespace

using ExperimentTest = ModelTest;

TEST_F(ExperimentTest, ExperimentsOfDifferentSizesRunSideBySideAsEachRunsAlone) {
    const std::string examples = ZORBEL_EXAMPLES_DIR;
    const CCase cases[] = {
        {"four states", std::string(ZORBEL_FIXTURE_DIR) + "/experiment.trl", 4,
         ExperimentValues(2, 30, 200, 20, 3, DOCU_STAGE_GENOMES), true, 1},
        {"thirty-two states", examples + "/serpentine.trl", 32,
         ExperimentValues(2, 15, 300, 30, 11, DOCU_MAX_FIT_GENOMES), false, 4},
        {"blind search", examples + "/gaps.trl", 8,
         ExperimentValues(1, 20, 100, 0, 42, DOCU_STATISTICS), false, 1},
    };
    g_Random.Seed(5);
    const CGenDocument windowGenome = g_Gen.ToDocument();
    const std::uint32_t windowState = g_Random.GetState();
    const TempDir alone, together;
    std::vector<COutcome> expected;
    for (const CCase& c : cases)
        expected.push_back(RunWhole(c, alone.Path() / c.m_Name));

    std::vector<COutcome> outcomes(std::size(cases));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        threads.emplace_back(
            [&, i] { outcomes[i] = RunWhole(cases[i], together.Path() / cases[i].m_Name); });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(outcomes[i] == expected[i]) << cases[i].m_Name;
        EXPECT_GT(expected[i].m_Files.size(), 0u) << cases[i].m_Name;
    }
    // Nothing of the window's was drawn from or walked on.
    EXPECT_EQ(g_Random.GetState(), windowState);
    EXPECT_TRUE(g_Gen.ToDocument() == windowGenome);
    EXPECT_EQ(g_Ant.m_Row, 0);
    EXPECT_EQ(g_Ant.m_Col, 0);
}

// For StageGenomes the first generation of a run compares its best fitness
// with the last generation's of the run before: after a solved run it writes
// no genome, and the files of the solved run stay.
TEST_F(ExperimentTest, TheFirstGenerationOfARunLeavesTheStageGenomesOfASolvedRun) {
    const TempDir dir;
    const CTrailDocument trail = Trail(std::string(ZORBEL_FIXTURE_DIR) + "/experiment.trl");
    CExperimentSetup setup = FileExperimentSetup(
        trail, CGenDocument{}, ExperimentValues(2, 30, 200, 20, 3, DOCU_STAGE_GENOMES), false);
    setup.m_DocuDir = dir.Path().string() + "/";
    CExperiment experiment(setup);
    int run = 0, generation = 0, fitness = 0, solvedBy = 0;
    experiment.AddObserver({.m_OnGeneration = [&](int r, int g, int f) {
        run = r;
        generation = g;
        fitness = f;
    }});
    experiment.Begin();
    std::map<std::string, std::string> before = GenomeFiles(dir.Path());
    while (!experiment.IsOver() && run < 2) {
        solvedBy = fitness;
        experiment.Step();
        if (run < 2)
            before = GenomeFiles(dir.Path());
    }
    ASSERT_EQ(run, 2);
    ASSERT_EQ(generation, 1);
    ASSERT_EQ(solvedBy, static_cast<int>(trail.m_Stages.size()));
    ASSERT_GT(fitness, 0);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(GenomeFiles(dir.Path()) == before);
    experiment.End();
}
