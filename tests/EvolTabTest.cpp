#include <filesystem>

#include "ModelFixture.h"
#include "core/TrailFile.h"
#include "evolution/ParameterFile.h"

namespace {
std::string Fixture(const std::string& name) {
    return std::string(ZORBEL_FIXTURE_DIR) + "/" + name;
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
        g_Gen.SetNumStates(values.numberAntStates);
    }

    static void RunToTheEnd() {
        g_EvolTab.Show();
        g_EvolTab.Start();
        while (g_EvolTab.Page().TimerEnabled())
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
    for (const std::string name : {"stage-genomes", "blind-search"}) {
        ResetGlobals();
        const TempDir dir;
        g_DocuDir = dir.Path().string() + "/";
        Load(Fixture("experiment.trl"), Fixture(name + ".par"));
        RunToTheEnd();
        EXPECT_TRUE(g_EvolTab.IsOver());
        g_EvolTab.Leave();
        std::vector<std::string> expected, written;
        for (const auto& entry : std::filesystem::directory_iterator(Fixture(name)))
            expected.push_back(entry.path().filename().string());
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            written.push_back(entry.path().filename().string());
        std::sort(expected.begin(), expected.end());
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, expected) << name;
        for (const std::string& file : expected)
            EXPECT_EQ(ReadBytes(dir.File(file)), ReadBytes(Fixture(name + "/" + file)))
                << name << "/" << file;
    }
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
    EXPECT_FALSE(g_EvolTab.Page().TimerEnabled());
    EXPECT_EQ(Caption(EEvolLabel::LabelEvolSuccessRuns), "2");
    EXPECT_EQ(ReadBytes(m_Dir.File("statistics.txt")),
              "Evolutionslauf 1 beendet nach 1 Generationen. Erreichte Fitness: 0\r\n"
              "Evolutionslauf 2 beendet nach 1 Generationen. Erreichte Fitness: 0\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("blindHits.txt")));
    g_EvolTab.Start();
    EXPECT_EQ(g_EvolTab.m_Mode, CEvolTab::MODE_IDLE);
}

TEST_F(EvolTabTest, ButtonsStepAGenerationARunOrHalt) {
    Load(Fixture("experiment.trl"), Fixture("stage-genomes.par"));
    g_Param.maxNumberGenerations = 3;
    g_EvolTab.Show();
    g_EvolTab.StepGeneration();
    g_EvolTab.Tick();
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    EXPECT_FALSE(g_EvolTab.Page().TimerEnabled());
    g_EvolTab.Tick(); // idle: nothing
    EXPECT_EQ(g_EvolTab.m_nCurrentGeneration, 2);
    g_EvolTab.StepRun();
    while (g_EvolTab.Page().TimerEnabled())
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

TEST_F(EvolTabTest, LeavingEndsTheExperimentWithoutItsLastFiles) {
    Load(Fixture("experiment.trl"), Fixture("blind-search.par"));
    g_EvolTab.Show();
    g_EvolTab.Start();
    g_EvolTab.Tick();
    g_EvolTab.Leave();
    EXPECT_FALSE(g_Evol.IsSetUp());
    EXPECT_FALSE(g_EvolTab.Page().TimerEnabled());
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
    EXPECT_TRUE(g_EvolTab.Page().PopGraphicsVisible());
    g_EvolTab.Start();
    g_EvolTab.Tick();
    EXPECT_EQ(CountPixels(pop, clYellow), 7 * (140 - 57));
}

TEST_F(EvolTabTest, UncreatableDocumentationIsSkippedAndNoted) {
    Load(Fixture("experiment.trl"), Fixture("stage-genomes.par"));
    g_DocuDir = m_Dir.File("missing") + "/";
    RunToTheEnd();
    EXPECT_TRUE(g_EvolTab.IsOver());
    const std::vector<std::string>& failed = g_Evol.FailedFiles();
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed.front(), g_DocuDir + "evol0001.gen");
    EXPECT_NE(std::find(failed.begin(), failed.end(), g_DocuDir + "statistics.txt"), failed.end());
}

TEST(StatisticsLine, ReadsAsTheFileHasIt) {
    EXPECT_EQ(StatisticsLine(2, 37, 5),
              "Evolutionslauf 2 beendet nach 37 Generationen. Erreichte Fitness: 5");
}
