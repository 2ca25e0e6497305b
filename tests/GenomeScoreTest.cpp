// A score walks on its own trail, genome and ant: the window's stay as the user left them.
#include "evolution/GenomeScore.h"
#include "ModelFixture.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"

namespace {
template <class Document, class Parse> Document Example(const std::string& name, Parse parse) {
    Document document;
    CReadError error;
    EXPECT_TRUE(parse(ReadBytes(std::string(ZORBEL_EXAMPLES_DIR) + "/" + name), document, error))
        << name;
    return document;
}

struct CWindowState {
    CTrailDocument m_Trail = g_Trail.ToDocument();
    int m_StageIndex = g_Trail.CurrentStageIndex();
    CGenDocument m_Gen = g_Gen.ToDocument();
    std::vector<int> m_Used;
    int m_AntState = g_Ant.m_State, m_AntRow = g_Ant.m_Row, m_AntCol = g_Ant.m_Col;
    int m_AntHeading = g_Ant.m_Heading;
    std::string m_Panels =
        g_StatusBar.PanelText(0) + '|' + g_StatusBar.PanelText(1) + '|' + g_StatusBar.PanelText(2);

    CWindowState() {
        for (int s = 0; s < MAX_STATES; ++s)
            for (int v = 0; v < ANT_VIEWS; ++v)
                m_Used.push_back(g_Gen.Rule(s, v).m_Used);
    }
    bool operator==(const CWindowState&) const = default;
};
} // namespace

using GenomeScoreTest = ModelTest;

TEST_F(GenomeScoreTest, ScoresWithoutTouchingTheWindowsTrailGenomeOrAnt) {
    g_Trail.TakeDocument(Example<CTrailDocument>("serpentine.trl", ParseTrailFile));
    g_Trail.SelectNextStage();
    g_Trail.SelectNextStage();
    g_Random.Seed(5);
    g_Gen.RandomFill(g_Random);
    g_Gen.SetNumStates(7);
    g_Gen.Rule(2, 3).m_Used = 1;
    g_Ant.m_State = 3;
    g_Ant.m_Row = 12;
    g_Ant.m_Col = 30;
    g_Ant.m_Heading = 2;
    g_MarkRuleUsage = true;
    const CWindowState before;
    ASSERT_EQ(before.m_StageIndex, 2);

    const CGenDocument follower = Example<CGenDocument>("follower.gen", ParseGenFile);
    struct Case {
        const char* m_Trail;
        std::int32_t m_nReached, m_nStages;
        std::int64_t m_nSteps;
    };
    const Case cases[] = {{"corner.trl", 5, 5, 22}, {"gaps.trl", 0, 12, 11}};
    for (const Case& c : cases) {
        const CTrailScore score =
            ScoreOnTrail(follower, Example<CTrailDocument>(c.m_Trail, ParseTrailFile));
        EXPECT_EQ(score.m_nStagesReached, c.m_nReached) << c.m_Trail;
        EXPECT_EQ(score.m_nStages, c.m_nStages) << c.m_Trail;
        EXPECT_EQ(score.m_nSteps, c.m_nSteps) << c.m_Trail;
        EXPECT_TRUE(CWindowState() == before) << c.m_Trail;
    }
}
