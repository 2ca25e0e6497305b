// The pages' keys as a browser names them: what the web page forwards, and
// what the window's keys come to.
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/GenTab.h"
#include "model/SelfTab.h"
#include "model/TrailTab.h"

namespace {
using PageKeysTest = ModelTest;

std::vector<EPageKey> Keys(const std::vector<std::string>& names) {
    std::vector<EPageKey> keys;
    for (const std::string& name : names)
        keys.push_back(PageKeyOfName(name));
    return keys;
}

TEST_F(PageKeysTest, TheTrailFieldMovesItsCursorRoundTheTorusAndSpacePresses) {
    struct Case {
        std::vector<std::string> keys;
        int row, col;
        bool marked;
    } const cases[] = {
        {{"ArrowRight", " "}, 0, 1, true},
        {{"ArrowUp", "ArrowLeft", " "}, 31, 31, true},
        {{"ArrowDown", " ", " "}, 1, 0, false},
        // Enter is not the field's key, as in the window.
        {{"ArrowDown", "Enter"}, 1, 0, false},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        g_TrailTab.Reset();
        for (const EPageKey key : Keys(c.keys))
            EXPECT_EQ(g_TrailTab.FieldKey(key), key != EPageKey::Enter);
        EXPECT_EQ(g_TrailTab.Page().m_CursorRow, c.row);
        EXPECT_EQ(g_TrailTab.Page().m_CursorCol, c.col);
        EXPECT_EQ(g_Trail.IsMarked(c.row, c.col), c.marked) << c.keys.size();
    }
}

TEST_F(PageKeysTest, TheTrailsUpDownsMoveWithinTheirRangesOnly) {
    g_TrailTab.SetStageMode();
    g_TrailTab.PressCell(1, 1);
    g_TrailTab.PressCell(2, 2);
    EXPECT_EQ(g_TrailTab.Page().EditCurrStage, "2");
    g_TrailTab.PressStageUpDown(true); // past the last stage: nothing
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 1);
    g_TrailTab.PressStageUpDown(false);
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    EXPECT_EQ(g_TrailTab.Page().EditCurrStage, "1");
    for (int press = 0; press < 120; ++press)
        g_TrailTab.PressMaxStepsUpDown(true);
    EXPECT_EQ(g_Trail.GetStageInfo().m_MaxSteps, 99);
    EXPECT_EQ(g_TrailTab.Page().EditMaxSteps, "99");
    g_TrailTab.ClearTrail();
    g_TrailTab.PressMaxStepsUpDown(false); // disabled without stages
    EXPECT_EQ(g_TrailTab.Page().EditMaxSteps, "");
    EXPECT_FALSE(g_TrailTab.Page().MaxStepsUpDown.m_bEnabled);
}

TEST_F(PageKeysTest, TheRuleCursorEditsTheRuleUnderItAndScrollsPastTheRows) {
    struct Case {
        int states;
        std::vector<std::string> keys;
        int topState, state, view;
        int turn, next;
    } const cases[] = {
        {10, {" "}, 0, 0, 0, 1, 0},
        {10, {"ArrowRight", "Enter"}, 0, 0, 1, 0, 1},
        {10, {"ArrowLeft", "ArrowUp", " "}, 0, 0, 0, 1, 0},
        {6, {"ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", " "}, 1, 4, 0, 1, 0},
        {6,
         {"ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"},
         2,
         5,
         0,
         0,
         1},
        {2, {"ArrowDown", "ArrowDown", "ArrowDown", " "}, 0, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        ResetGlobals();
        g_Gen.SetNumStates(c.states);
        g_GenTab.Show();
        for (const EPageKey key : Keys(c.keys))
            EXPECT_TRUE(g_GenTab.GridKey(key));
        EXPECT_EQ(g_GenTab.m_TopState, c.topState);
        EXPECT_EQ(g_Gen.Rule(c.state, c.view).m_Turn, c.turn);
        EXPECT_EQ(g_Gen.Rule(c.state, c.view).m_NextState, c.next);
    }
    EXPECT_TRUE(g_GenTab.PageKey(EPageKey::PageUp));
    EXPECT_EQ(g_GenTab.m_TopState, 0);
    EXPECT_FALSE(g_GenTab.GridKey(EPageKey::Other));
}

TEST_F(PageKeysTest, TheArrowsSteerTheAntRelativeToItsHeading) {
    g_Self.Reset();
    EXPECT_TRUE(g_Self.Key(PageKeyOfName("ArrowRight")));
    EXPECT_EQ(g_Ant.m_Row, 1);
    EXPECT_EQ(g_Ant.m_Col, 0);
    EXPECT_EQ(g_Self.Page().m_Heading, 3);
    EXPECT_TRUE(g_Self.Key(PageKeyOfName("ArrowDown")));
    EXPECT_EQ(g_Ant.m_Row, 0);
    EXPECT_EQ(g_Self.Page().m_Heading, 1);
    EXPECT_FALSE(g_Self.Key(PageKeyOfName(" ")));
}
} // namespace
