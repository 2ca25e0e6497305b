// Many experiments on threads of one process: each writes what it writes
// alone, a stop ends them all, and what cannot be written is returned.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <thread>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "lab/run/ExperimentBatch.h"
#include "lab/run/StudyRunner.h"

namespace {
namespace fs = std::filesystem;

struct CBatchTrail {
    std::string m_Path = std::string(ZORBEL_FIXTURE_DIR) + "/experiment.trl";
    std::string m_Bytes = ReadBytes(m_Path);
    CTrailDocument m_Document;

    CBatchTrail() {
        CReadError error;
        EXPECT_TRUE(ParseTrailFile(m_Bytes, m_Document, error));
    }
};

// Seed, states and documentation differ from one experiment to the next.
std::vector<CBatchExperiment> Experiments(const CBatchTrail& trail, const fs::path& out,
                                          int count) {
    std::vector<CBatchExperiment> experiments;
    for (int i = 0; i < count; ++i) {
        CParameterValues values;
        values.numberEvolRuns = 2;
        values.maxNumberGenerations = 25;
        values.populationSize = 60;
        values.numberParents = 6;
        values.randomSeed = 100 + i;
        values.numberAntStates = i % 2 == 0 ? 4 : 16;
        values.docuLevel = i % 3 == 0 ? DOCU_STAGE_GENOMES : DOCU_STATISTICS;
        CBatchExperiment experiment;
        experiment.m_Setup = FileExperimentSetup(trail.m_Document, CGenDocument{}, values, true);
        const fs::path dir = out / ("seed-" + std::to_string(values.randomSeed));
        experiment.m_Setup.m_DocuDir = dir.string() + "/";
        experiment.m_ResultPath = (dir / "result.json").string();
        experiments.push_back(std::move(experiment));
    }
    return experiments;
}

// Every file below the directory, by its path there.
std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), dir).string()] = ReadBytes(entry.path().string());
    return files;
}

const auto NEVER = [] { return false; };
const auto NO_TICK = [](std::size_t) {};
} // namespace

TEST(ExperimentBatchTest, EachExperimentWritesWhatItWritesAlone) {
    const CBatchTrail trail;
    const TempDir alone, together;
    const std::vector<CBatchExperiment> single = Experiments(trail, alone.Path(), 5);
    for (const CBatchExperiment& experiment : single) {
        const std::vector<CExperimentEnd> outcome =
            CExperimentBatch({experiment}, trail.m_Path, trail.m_Bytes).Run(1, 1, NEVER, NO_TICK);
        ASSERT_TRUE(outcome.at(0).m_bFinished);
    }
    std::size_t lastTick = 0;
    const std::vector<CExperimentEnd> outcomes =
        CExperimentBatch(Experiments(trail, together.Path(), 5), trail.m_Path, trail.m_Bytes)
            .Run(3, 2, NEVER, [&](std::size_t over) {
                EXPECT_GE(over, lastTick);
                lastTick = over;
            });
    EXPECT_EQ(lastTick, 5u);
    for (const CExperimentEnd& outcome : outcomes) {
        EXPECT_TRUE(outcome.m_bFinished);
        EXPECT_TRUE(outcome.m_Unwritten.empty());
    }
    const auto files = Files(together.Path());
    EXPECT_TRUE(files == Files(alone.Path()));
    EXPECT_EQ(files.count("seed-100/result.json") + files.count("seed-104/statistics.txt"), 2u);
}

// The number of experiments whose directory the batch has made: those it started.
std::size_t Started(const fs::path& out) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(out), fs::directory_iterator()));
}

// The stop comes once both jobs have started, and a last stage one step away
// from far off keeps every experiment from ending before it.
TEST(ExperimentBatchTest, AStopEndsTheRunningExperimentsWithoutResultsAndStartsNoMore) {
    const CBatchTrail trail;
    const TempDir out;
    std::vector<CBatchExperiment> experiments = Experiments(trail, out.Path(), 6);
    for (CBatchExperiment& experiment : experiments) {
        experiment.m_Setup.m_Trail.m_Stages.push_back({SIZE_FIELD / 2, SIZE_FIELD / 2, 1});
        experiment.m_Setup.m_Values.numberEvolRuns = MAX_COUNT_VALUE;
        experiment.m_Setup.m_Values.maxNumberGenerations = MAX_COUNT_VALUE;
    }
    const std::vector<CExperimentEnd> outcomes =
        CExperimentBatch(std::move(experiments), trail.m_Path, trail.m_Bytes)
            .Run(
                2, 1, [&] { return Started(out.Path()) == 2; }, NO_TICK);
    for (const CExperimentEnd& outcome : outcomes)
        EXPECT_FALSE(outcome.m_bFinished);
    for (const auto& entry : fs::directory_iterator(out.Path()))
        EXPECT_FALSE(fs::exists(entry.path() / "result.json")) << entry.path();
    EXPECT_EQ(Started(out.Path()), 2u);
}

TEST(ExperimentBatchTest, AResultThatCannotBeWrittenIsReturned) {
    const CBatchTrail trail;
    const TempDir out;
    std::vector<CBatchExperiment> experiments = Experiments(trail, out.Path(), 2);
    WriteBytes(out.File("plain"), "");
    experiments[1].m_ResultPath = out.File("plain") + "/result.json";
    const std::vector<CExperimentEnd> outcomes =
        CExperimentBatch(std::move(experiments), trail.m_Path, trail.m_Bytes)
            .Run(2, 1, NEVER, NO_TICK);
    EXPECT_TRUE(outcomes[0].m_bFinished);
    EXPECT_FALSE(outcomes[1].m_bFinished);
    ASSERT_EQ(outcomes[1].m_Unwritten.size(), 1u);
    EXPECT_EQ(outcomes[1].m_Unwritten[0].m_Path, out.File("plain") + "/result.json");
    EXPECT_FALSE(outcomes[1].m_Unwritten[0].m_Result);
}

// Paused, no experiment ends and the workers wait, whatever the jobs; then
// resumed with other jobs, the batch writes what it writes on one thread.
TEST(ExperimentBatchTest, APauseHoldsEveryExperimentAndChangedJobsChangeNoResult) {
    const CBatchTrail trail;
    const TempDir alone, steered;
    ASSERT_TRUE(CExperimentBatch(Experiments(trail, alone.Path(), 7), trail.m_Path, trail.m_Bytes)
                    .Run(1, 1, NEVER, NO_TICK)
                    .at(6)
                    .m_bFinished);
    CBatchControl control(3, 4);
    std::atomic<std::size_t> finished{0};
    CExperimentBatch batch(Experiments(trail, steered.Path(), 7), trail.m_Path, trail.m_Bytes);
    batch.OnFinished([&](std::size_t) {
        if (++finished == 1)
            control.Pause();
    });
    std::vector<CExperimentEnd> outcomes;
    std::thread runner([&] { outcomes = batch.Run(control, 2, NEVER, NO_TICK); });
    while (!control.IsHeld())
        std::this_thread::yield();
    const std::size_t held = finished;
    EXPECT_GE(held, 1u);
    control.SetJobs(4);
    EXPECT_TRUE(control.IsHeld());
    for (int k = 0; k < 20; ++k) {
        std::this_thread::yield();
        EXPECT_EQ(finished, held);
    }
    // The workers beyond the one job finish the experiments they hold.
    control.SetJobs(1);
    control.Resume();
    runner.join();
    EXPECT_EQ(finished, 7u);
    for (const CExperimentEnd& outcome : outcomes)
        EXPECT_TRUE(outcome.m_bFinished);
    EXPECT_TRUE(Files(steered.Path()) == Files(alone.Path()));
}

// A stop while paused ends the batch without another result.
TEST(ExperimentBatchTest, AStopWhilePausedEndsTheBatch) {
    const CBatchTrail trail;
    const TempDir out;
    CBatchControl control(2, 2);
    control.Pause();
    std::atomic<std::size_t> finished{0};
    CExperimentBatch batch(Experiments(trail, out.Path(), 4), trail.m_Path, trail.m_Bytes);
    batch.OnFinished([&](std::size_t) { ++finished; });
    std::vector<CExperimentEnd> outcomes;
    std::thread runner([&] { outcomes = batch.Run(control, 1, NEVER, NO_TICK); });
    while (!control.IsHeld())
        std::this_thread::yield();
    control.Stop();
    runner.join();
    EXPECT_EQ(finished, 0u);
    for (const CExperimentEnd& outcome : outcomes)
        EXPECT_FALSE(outcome.m_bFinished);
}

namespace {
CStudyRequest SmallStudy(const fs::path& out) {
    std::string error;
    CStudyRequest request;
    request.m_Trail = std::string(ZORBEL_FIXTURE_DIR) + "/experiment.trl";
    request.m_Params = std::string(ZORBEL_FIXTURE_DIR) + "/sweep.par";
    request.m_Seeds = {1, 4};
    request.m_Varied = {*ParseVaried("mutation=2,8", error)};
    request.m_Out = out.string();
    return request;
}

void WaitUntilOver(const CStudyRunner& runner) {
    while (!runner.IsOver())
        std::this_thread::yield();
}
} // namespace

// The window's runner: paused, given other jobs, stopped and started again,
// the study's folder is what it is on one job straight through.
TEST(ExperimentBatchTest, AStudyRunnerSteeredFromOutsideWritesWhatOneJobWrites) {
    const TempDir straight, steered;
    {
        const CStudyRunner runner(CStudyRun(SmallStudy(straight.Path()), ZORBEL_VERSION), 1, 1);
        WaitUntilOver(runner);
        ASSERT_TRUE(runner.IsComplete());
        EXPECT_EQ(runner.DoneCount(), 8u);
    }
    {
        // Started again, it runs nothing and shows every result it finds.
        const CStudyRunner again(CStudyRun(SmallStudy(straight.Path()), ZORBEL_VERSION), 1, 1);
        WaitUntilOver(again);
        ASSERT_TRUE(again.IsComplete());
        EXPECT_EQ(again.RunCount(), 0u);
        EXPECT_EQ(again.DoneCount(), 8u);
        EXPECT_EQ(again.Results().m_Results.size(), 8u);
    }
    {
        // Paused before it starts, so that it cannot end before the stop.
        CStudyRunner runner(CStudyRun(SmallStudy(steered.Path()), ZORBEL_VERSION), 3, 4, true);
        while (!runner.Control().IsHeld())
            std::this_thread::yield();
        EXPECT_EQ(runner.AllCount(), 8u);
        runner.Abort();
        WaitUntilOver(runner);
        EXPECT_TRUE(runner.WasAborted());
        EXPECT_FALSE(runner.IsComplete());
        EXPECT_FALSE(fs::exists(steered.Path() / "summary.json"));
    }
    CStudyRunner runner(CStudyRun(SmallStudy(steered.Path()), ZORBEL_VERSION), 2, 4);
    runner.Control().SetJobs(4);
    runner.Control().Pause();
    runner.Control().SetJobs(1);
    runner.Control().Resume();
    WaitUntilOver(runner);
    ASSERT_TRUE(runner.IsComplete());
    EXPECT_EQ(runner.Results().m_Results.size(), 8u);
    EXPECT_TRUE(Files(steered.Path()) == Files(straight.Path()));
}
