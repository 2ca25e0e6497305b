#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/RunTable.h"
#include "platform/Random.h"

// The seam: the third run is made to start from the first run's state with
// bit 31 flipped, which no number depends on. It must then repeat the first
// run exactly, and be counted as its copy.
TEST_F(ModelTest, RunStartingFromAnEarlierRunsStateRepeatsItAndIsCounted) {
    CTrailDocument trail;
    CReadError error;
    ASSERT_TRUE(ParseTrailFile(ReadBytes(std::string(ZORBEL_FIXTURE_DIR) + "/experiment.trl"),
                               trail, error));
    g_Trail.TakeDocument(trail);
    CParameterValues values;
    values.numberEvolRuns = 3;
    values.maxNumberGenerations = 25;
    values.populationSize = 60;
    values.numberParents = 6;
    values.randomSeed = 11;
    values.docuLevel = DOCU_NONE;
    static_cast<CParameterValues&>(g_Param) = values;

    CRunRecorder recorder(11, 60, 25);
    std::vector<std::string> traces[3];
    CExperiment experiment(WindowExperimentSetup());
    CExperimentObserver observer;
    observer.m_OnGeneration = [&](int run, int generation, int fitness) {
        traces[run - 1].push_back(std::to_string(generation) + ":" + std::to_string(fitness));
    };
    observer.m_OnRunEnd = [&](int, int generation, int fitness) {
        recorder.RunEnded(generation, fitness >= experiment.Evol().StageCount());
    };
    observer.m_OnRunStart = [&](int run, std::uint32_t state) {
        CRandom& random = experiment.Evol().Random();
        if (run == 3)
            random.SetState(recorder.Table().m_Runs[0].m_StartState ^ 0x80000000u);
        recorder.RunStarted(run == 3 ? random.GetState() : state);
    };
    experiment.AddObserver(observer);
    experiment.Begin();
    while (!experiment.IsOver())
        experiment.Step();
    experiment.End();

    const std::vector<CRunRecord>& runs = recorder.Table().m_Runs;
    ASSERT_EQ(runs.size(), 3u);
    // Seeding makes one draw before the first run.
    EXPECT_EQ(runs[0].m_nDrawsBefore, 1u);
    EXPECT_GT(runs[1].m_nDrawsBefore, runs[0].m_nDrawsBefore);
    EXPECT_NE(runs[1].m_StartState, runs[0].m_StartState);
    EXPECT_NE(traces[1], traces[0]);
    EXPECT_EQ(runs[2], (CRunRecord{runs[0].m_nGenerations, runs[0].m_bSucceeded,
                                   runs[0].m_StartState ^ 0x80000000u, runs[2].m_nDrawsBefore}));
    EXPECT_EQ(traces[2], traces[0]);
    // Going back on the cycle of numbers is going round it: past the period.
    EXPECT_EQ(runs[2].m_nDrawsBefore,
              runs[1].m_nDrawsBefore +
                  CRandom::DrawsBetween(runs[1].m_StartState, runs[2].m_StartState));
    EXPECT_GE(runs[2].m_nDrawsBefore, CRandom::NUMBER_PERIOD);
    const CExperimentStatistics statistics = ComputeStatistics(recorder.Table());
    EXPECT_EQ(statistics.m_nRepeatedRuns, 1);
    EXPECT_EQ(statistics.m_nRunsPastPeriod, 1);
}
