// The engine at the edges of what the Parameter page and the files admit:
// every experiment runs to its end, and the fast walk agrees with the literal one.
#include "ModelFixture.h"
#include "evolution/Evol.h"
#include "model/EvolTab.h"

namespace {
using HostileParametersTest = ModelTest;

struct CEdgeCase {
    const char* m_Why;
    std::vector<CStage> m_Stages;
    CParameterValues m_Values;
    int m_States;
};

CParameterValues Values(int population, int parents, int mutation, int generations = 3) {
    CParameterValues values;
    values.numberEvolRuns = 2;
    values.maxNumberGenerations = generations;
    values.populationSize = population;
    values.numberParents = parents;
    values.mutationRatePercent = mutation;
    values.docuLevel = DOCU_STAGE_GENOMES;
    return values;
}

// Runs the whole experiment; gives the statistics file.
std::string RunExperiment(const CEdgeCase& edge, bool literal, const TempDir& dir) {
    ResetGlobals();
    g_DocuDir = dir.Path().string() + "/";
    CTrailDocument trail;
    for (int col = 0; col < 8; ++col)
        trail.m_Marks[0][col] = 1;
    trail.m_Stages = edge.m_Stages;
    g_Trail.TakeDocument(trail);
    static_cast<CParameterValues&>(g_Param) = edge.m_Values;
    g_Gen.SetNumStates(edge.m_States);
    CExperiment experiment(WindowExperimentSetup());
    experiment.Evol().UseLiteralWalk(literal);
    experiment.Begin();
    int steps = 0;
    while (!experiment.IsOver() && steps++ < 1000)
        experiment.Step();
    EXPECT_TRUE(experiment.IsOver()) << edge.m_Why;
    EXPECT_LE(experiment.Fitness(), g_Trail.GetStageCount()) << edge.m_Why;
    EXPECT_GE(experiment.Fitness(), 0) << edge.m_Why;
    experiment.End();
    return ReadBytes(dir.File("statistics.txt"));
}
} // namespace

TEST_F(HostileParametersTest, BoundaryExperimentsRunToTheirEnd) {
    // The last target lies out of reach, so every run makes all its generations.
    const std::vector<CStage> line = {{0, 3, 6}, {0, 6, 6}, {20, 20, 3}};
    const CEdgeCase cases[] = {
        {"largest population, all parents, 32 states, full mutation", line,
         Values(9999, 9999, 100, 2), 32},
        {"one individual, one parent", line, Values(1, 1, 100), 1},
        {"one individual, blind search", line, Values(1, 0, 0), 1},
        {"trail without stages", {}, Values(50, 5, 8), 4},
        {"first budget 0", {{0, 3, 0}, {0, 6, 6}}, Values(50, 5, 8), 4},
        {"negative budget later", {{0, 3, 6}, {0, 6, -3}}, Values(50, 5, 8), 4},
        {"the same cell twice in a row", {{0, 3, 6}, {0, 3, 6}, {0, 5, 6}}, Values(50, 5, 8), 8},
    };
    for (const CEdgeCase& edge : cases) {
        TempDir fast, literal;
        const std::string statistics = RunExperiment(edge, false, fast);
        EXPECT_EQ(std::count(statistics.begin(), statistics.end(), '\n'), 2) << edge.m_Why;
        if (edge.m_Stages == line) {
            const std::string full =
                "nach " + std::to_string(edge.m_Values.maxNumberGenerations) + " Generationen";
            EXPECT_NE(statistics.find(full), std::string::npos) << edge.m_Why << statistics;
        }
        EXPECT_EQ(statistics, RunExperiment(edge, true, literal)) << edge.m_Why;
    }
}

TEST_F(HostileParametersTest, ValuesOutsideTheRangesNeverReachTheEngine) {
    const CEdgeCase cases[] = {
        {"parents above population", {}, Values(10, 11, 8), 4},
        {"negative mutation", {}, Values(10, 2, -1), 4},
        {"population zero", {}, Values(0, 0, 8), 4},
    };
    for (const CEdgeCase& edge : cases) {
        TempDir dir;
        ResetGlobals();
        static_cast<CParameterValues&>(g_Param) = edge.m_Values;
        g_EvolTab.Show();
        EXPECT_FALSE(g_EvolTab.Experiment()) << edge.m_Why;
        EXPECT_FALSE(g_EvolTab.Page().ButtonsEnabled()) << edge.m_Why;
        g_EvolTab.Start();
        g_EvolTab.Tick(); // must not touch a missing engine
        EXPECT_FALSE(g_EvolTab.Experiment()) << edge.m_Why;
    }
}
