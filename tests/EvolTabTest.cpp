#include <cerrno>
#include <chrono>
#include <filesystem>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/ParameterFile.h"
#include "platform/FileFaults.h"

namespace {
std::string Fixture(const std::string& name) {
    return std::string(ZORBEL_FIXTURE_DIR) + "/" + name;
}

// The whole-experiment cases: folders with params.par and the expected files.
std::vector<std::string> ExperimentCases() {
    std::vector<std::string> cases;
    for (const auto& entry : std::filesystem::directory_iterator(Fixture("experiments")))
        if (entry.is_directory())
            cases.push_back(entry.path().string());
    std::sort(cases.begin(), cases.end());
    return cases;
}

std::vector<std::string> FileNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class EvolTabTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_DocuDir = m_Dir.Path().string() + "/";
    }

    static void Load(const std::string& trail, const std::string& params) {
        CTrailDocument document;
        CReadError error;
        ASSERT_TRUE(ParseTrailFile(ReadBytes(trail), document, error));
        g_Trail.TakeDocument(document);
        if (params.empty())
            return;
        CParameterValues values;
        ASSERT_TRUE(ParseParameterFile(ReadBytes(params), values, error));
        static_cast<CParameterValues&>(g_Param) = values;
        ApplyNumberOfStates(values, g_Gen);
    }

    static void RunToTheEnd() {
        g_EvolTab.Show();
        g_EvolTab.Start();
        while (g_EvolTab.IsRunning())
            g_EvolTab.Tick();
    }

    static std::string Caption(EEvolLabel label) { return g_EvolTab.Page().Caption(label); }

    static int CountPixels(const CCanvas& canvas, TColor color) {
        return static_cast<int>(std::count(canvas.Pixels().begin(), canvas.Pixels().end(), color));
    }

    TempDir m_Dir;
};
} // namespace

// The expected files were computed independently (fixtures/make_experiment.py).
TEST_F(EvolTabTest, SeededExperimentsWriteTheirDocumentationExactly) {
    const std::vector<std::string> cases = ExperimentCases();
    ASSERT_GE(cases.size(), 2u);
    for (const std::string& name : cases) {
        ResetGlobals();
        const TempDir dir;
        g_DocuDir = dir.Path().string() + "/";
        Load(Fixture("experiment.trl"), name + "/params.par");
        RunToTheEnd();
        EXPECT_TRUE(g_EvolTab.IsOver());
        g_EvolTab.Leave();
        const std::vector<std::string> expected = FileNames(name + "/expected");
        EXPECT_EQ(FileNames(dir.Path()), expected) << name;
        for (const std::string& file : expected)
            EXPECT_EQ(ReadBytes(dir.File(file)), ReadBytes(name + "/expected/" + file))
                << name << "/" << file;
    }
}

// Many steps per tick change only the pace: the same generations, files and genome.
TEST_F(EvolTabTest, AcceleratedTicksMakeTheSameExperiment) {
    using std::chrono::hours;
    for (const std::string& name : ExperimentCases()) {
        std::vector<std::string> traces[2];
        std::vector<std::uint8_t> genomes[2];
        for (int accelerated = 0; accelerated < 2; ++accelerated) {
            ResetGlobals();
            const TempDir dir;
            g_DocuDir = dir.Path().string() + "/";
            Load(Fixture("experiment.trl"), name + "/params.par");
            std::vector<std::string>& trace = traces[accelerated];
            g_EvolTab.AddObserver({.m_OnGeneration = [&](int r, int g, int f) {
                trace.push_back(std::to_string(r) + "/" + std::to_string(g) + ":" +
                                std::to_string(f));
            }});
            g_EvolTab.Show();
            g_EvolTab.Start();
            int timerTicks = 0;
            while (g_EvolTab.IsRunning()) {
                if (accelerated)
                    g_EvolTab.TickFor(hours(1));
                else
                    g_EvolTab.Tick();
                ++timerTicks;
            }
            EXPECT_TRUE(g_EvolTab.IsOver());
            EXPECT_EQ(timerTicks, accelerated ? 1 : int(trace.size()));
            for (int s = 0; s < g_Gen.GetNumStates(); ++s)
                for (int v = 0; v < ANT_VIEWS; ++v)
                    genomes[accelerated].push_back(PackRule(g_Gen.Rule(s, v)));
            g_EvolTab.Leave();
            for (const auto& entry : std::filesystem::directory_iterator(name + "/expected")) {
                const std::string file = entry.path().filename().string();
                EXPECT_EQ(ReadBytes(dir.File(file)), ReadBytes(entry.path().string()))
                    << name << "/" << file << (accelerated ? " accelerated" : "");
            }
        }
        EXPECT_EQ(traces[1], traces[0]) << name;
        EXPECT_EQ(genomes[1], genomes[0]) << name;
    }
}

TEST_F(EvolTabTest, AcceleratedTickStopsWhereTheModeSays) {
    using std::chrono::hours;
    Load(Fixture("experiment.trl"), Fixture("experiments/stage-genomes/params.par"));
    g_Param.maxNumberGenerations = 3;
    g_EvolTab.Show();
    g_EvolTab.StepGeneration();
    EXPECT_EQ(g_EvolTab.TickFor(hours(1)), 1);
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    // "Evolutionslauf": generation 3, then the end of the run with the next run's first.
    g_EvolTab.StepRun();
    EXPECT_EQ(g_EvolTab.TickFor(hours(1)), 2);
    EXPECT_EQ(g_EvolTab.m_nCurrentRun, 2);
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 1);
    EXPECT_FALSE(g_EvolTab.IsRunning());
    // An empty budget still makes one step.
    g_EvolTab.Start();
    EXPECT_EQ(g_EvolTab.TickFor(std::chrono::nanoseconds(0)), 1);
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    // Through the timer's tick, with the flag off one step, with it on many.
    g_EvolTab.TimerTick();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 3);
    g_EvolTab.ToggleAccelerate();
    g_EvolTab.TimerTick();
    EXPECT_EQ(g_EvolTab.m_nCurrentRun, 3); // at least the end of run 2
}

TEST_F(EvolTabTest, TrailWithoutStagesSucceedsEveryRunAtTheFirstTick) {
    g_Param.numberEvolRuns = 2;
    g_Param.docuLevel = DOCU_STATISTICS;
    g_EvolTab.Show();
    EXPECT_TRUE(g_EvolTab.Page().ButtonsEnabled());
    EXPECT_EQ(Caption(EEvolLabel::LabelEvolMaxFit1), "0");
    g_EvolTab.Start();
    g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentRun, 2);
    EXPECT_EQ(g_EvolTab.m_pFitnessPoints.back(), (CLocation{1, 1}));
    g_EvolTab.Tick();
    EXPECT_TRUE(g_EvolTab.IsOver());
    EXPECT_FALSE(g_EvolTab.Page().ButtonsEnabled());
    EXPECT_FALSE(g_EvolTab.IsRunning());
    EXPECT_EQ(Caption(EEvolLabel::LabelEvolSuccessRuns), "2");
    EXPECT_EQ(ReadBytes(m_Dir.File("statistics.txt")),
              "Evolutionslauf 1 beendet nach 1 Generationen. Erreichte Fitness: 0\r\n"
              "Evolutionslauf 2 beendet nach 1 Generationen. Erreichte Fitness: 0\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("blindHits.txt")));
    g_EvolTab.Start();
    EXPECT_EQ(g_EvolTab.m_Mode, CEvolTab::MODE_IDLE);
}

TEST_F(EvolTabTest, ButtonsStepAGenerationARunOrHalt) {
    Load(Fixture("experiment.trl"), Fixture("experiments/stage-genomes/params.par"));
    g_Param.maxNumberGenerations = 3;
    g_EvolTab.Show();
    g_EvolTab.StepGeneration();
    g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    EXPECT_FALSE(g_EvolTab.IsRunning());
    g_EvolTab.Tick(); // idle: nothing
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    g_EvolTab.StepRun();
    while (g_EvolTab.IsRunning())
        g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentRun, 2);
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 1);
    EXPECT_EQ(Caption(EEvolLabel::LabelEvolCurrEvolRun), "2");
    g_EvolTab.Start();
    g_EvolTab.Tick();
    g_EvolTab.Halt();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    // The finished run's curve is aqua, the current one yellow.
    EXPECT_GT(CountPixels(g_EvolTab.Page().ImageEvolFitness, clAqua), 0);
    EXPECT_GT(CountPixels(g_EvolTab.Page().ImageEvolFitness, clYellow), 0);
}

// The first generation, evaluated on showing the page, already solves the
// trail: the step that ends the run still hands its best to the genome.
TEST_F(EvolTabTest, ARunSolvedWhenShownGivesItsBestToTheGenomeOnTheFirstStep) {
    for (const int runs : {1, 2}) {
        SCOPED_TRACE(runs);
        Load(std::string(ZORBEL_EXAMPLES_DIR) + "/first-lesson.trl", "");
        g_Param.numberEvolRuns = runs;
        g_Gen.m_File.ShowStatus(false);
        g_EvolTab.Show();
        ASSERT_EQ(g_EvolTab.m_nCurrentFitness, g_Trail.GetStageCount());
        EXPECT_FALSE(g_Gen.m_File.IsModified());
        CGen best;
        const CEvol& evol = g_EvolTab.Experiment()->Evol();
        best.FromBytes(evol.States(), evol.Best().Genome());
        g_EvolTab.StepGeneration();
        g_EvolTab.Tick();
        EXPECT_EQ(g_EvolTab.IsOver(), runs == 1);
        EXPECT_TRUE(g_Gen.m_File.IsModified());
        if (runs == 1) {
            EXPECT_TRUE(g_Gen.ToDocument() == best.ToDocument());
        }
        g_EvolTab.Leave();
    }
}

TEST_F(EvolTabTest, LeavingEndsTheExperimentWithoutItsLastFiles) {
    Load(Fixture("experiment.trl"), Fixture("experiments/blind-search/params.par"));
    g_EvolTab.Show();
    g_EvolTab.Start();
    g_EvolTab.Tick();
    g_EvolTab.Leave();
    EXPECT_FALSE(g_EvolTab.Experiment());
    EXPECT_FALSE(g_EvolTab.IsRunning());
    g_EvolTab.Start();
    g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    EXPECT_EQ(ReadBytes(m_Dir.File("statistics.txt")), "");
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("blindHits.txt")));
}

TEST_F(EvolTabTest, PopulationGraphDrawsOneBarPerIndividual) {
    Load(std::string(ZORBEL_EXAMPLES_DIR) + "/corner.trl", "");
    g_Param.populationSize = 7;
    g_Param.numberParents = 2;
    g_Param.startGenome = START_CURRENT; // all rules zero: straight on, three stages
    g_EvolTab.Show();
    const CCanvas& pop = g_EvolTab.Page().ImageEvolPop;
    // x = 350 / 7 x i; y = (1 - 3 / 5) x 140 = 56; the end point is not drawn.
    EXPECT_EQ(pop.Pixel(50, 139), clYellow);
    EXPECT_EQ(pop.Pixel(50, 57), clYellow);
    EXPECT_EQ(pop.Pixel(50, 56), clGray);
    EXPECT_EQ(pop.Pixel(51, 100), clGray);
    EXPECT_EQ(CountPixels(pop, clYellow), 7 * (140 - 57));
    g_EvolTab.ToggleAccelerate();
    EXPECT_TRUE(g_EvolTab.Page().LabelPopGraphicsVisible());
    g_EvolTab.Start();
    g_EvolTab.Tick();
    EXPECT_EQ(CountPixels(pop, clYellow), 7 * (140 - 57));
}

TEST_F(EvolTabTest, UncreatableDocumentationIsSkippedAndNoted) {
    Load(Fixture("experiment.trl"), Fixture("experiments/stage-genomes/params.par"));
    g_DocuDir = m_Dir.File("missing") + "/";
    RunToTheEnd();
    EXPECT_TRUE(g_EvolTab.IsOver());
    std::vector<std::string> failed;
    for (const CDocuFailure& failure : g_EvolTab.Experiment()->Evol().DocuFiles().Failed())
        failed.push_back(failure.m_Path);
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.front(), g_DocuDir + "evol0001.gen");
    EXPECT_NE(std::find(failed.begin(), failed.end(), g_DocuDir + "statistics.txt"), failed.end());
}

// A full disk while a genome file is saved again leaves its earlier version.
TEST_F(EvolTabTest, AFailedGenomeSaveKeepsTheEarlierFile) {
    Load(Fixture("experiment.trl"), Fixture("experiments/stage-genomes/params.par"));
    RunToTheEnd();
    const std::string expected =
        ReadBytes(Fixture("experiments/stage-genomes/expected/evol0001.gen"));
    ASSERT_EQ(ReadBytes(m_Dir.File("evol0001.gen")), expected);
    {
        const CFileFaultScope full(EFileStep::Write, 1, ENOSPC);
        RunToTheEnd();
    }
    EXPECT_EQ(ReadBytes(m_Dir.File("evol0001.gen")), expected);
    const std::vector<CDocuFailure>& failed = g_EvolTab.Experiment()->Evol().DocuFiles().Failed();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].m_Path, g_DocuDir + "evol0001.gen");
    EXPECT_EQ(failed[0].m_Result.m_Status, ESaveStatus::DiskFull);
}

// A later line that cannot be written is noted once, and the file keeps whole lines.
TEST_F(EvolTabTest, AFailedStatisticsLineIsNotedAndEndsTheFile) {
    Load(Fixture("experiment.trl"), Fixture("experiments/stage-genomes/params.par"));
    g_Param.docuLevel = DOCU_STATISTICS;
    std::vector<std::vector<CDocuFailure>> reports;
    g_EvolTab.AddObserver({.m_OnDocuFailures = [&](const std::vector<CDocuFailure>& failed) {
        reports.push_back(failed);
    }});
    {
        const CFileFaultScope full(EFileStep::Write, 2, ENOSPC);
        RunToTheEnd();
    }
    EXPECT_EQ(ReadBytes(m_Dir.File("statistics.txt")),
              "Evolutionslauf 1 beendet nach 25 Generationen. Erreichte Fitness: 6\r\n");
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 1u);
    EXPECT_EQ(reports[0][0].m_Path, g_DocuDir + "statistics.txt");
    EXPECT_STREQ(reports[0][0].m_Result.Message(), "Datenträger ist voll");
    // Left after its end, or shown afresh: no second report of the same experiment.
    g_EvolTab.Leave();
    g_EvolTab.Show();
    EXPECT_EQ(reports.size(), 1u);
}

TEST(StatisticsLine, ReadsAsTheFileHasIt) {
    EXPECT_EQ(StatisticsLine(2, 37, 5),
              "Evolutionslauf 2 beendet nach 37 Generationen. Erreichte Fitness: 5");
}
