#include "ModelFixture.h"
#include "platform/StatusBar.h"

using AntTest = ModelTest;

TEST_F(AntTest, TurnAndMoveWrapsAroundTheTorus) {
    struct Case {
        int row, col, heading, turn;
        int newRow, newCol, newHeading;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 31, 0, 1}, {31, 0, 1, 2, 0, 0, 3}, {5, 31, 0, 0, 5, 0, 0},
        {4, 4, 3, 3, 4, 3, 2},  {0, 0, 2, 0, 0, 31, 2}, {31, 7, 3, 0, 0, 7, 3},
    };
    for (const Case& c : cases) {
        g_Ant.m_Row = c.row;
        g_Ant.m_Col = c.col;
        g_Ant.m_Heading = static_cast<std::int8_t>(c.heading);
        g_Ant.TurnAndMove(c.turn);
        EXPECT_EQ(std::tie(g_Ant.m_Row, g_Ant.m_Col), std::tie(c.newRow, c.newCol));
        EXPECT_EQ(g_Ant.m_Heading, c.newHeading);
    }
}

TEST_F(AntTest, StepUsesTheViewBeforeTheMoveAndTheOldState) {
    // State 0 sees a mark ahead (view 2): turn right into state 1.
    g_Trail.ToggleMark(0, 1);
    g_Gen.Rule(0, 2) = CRule{3, 1, 0};
    g_Gen.Rule(1, 0) = CRule{0, 0, 0};
    g_Ant.Init();
    g_Ant.Step();
    EXPECT_EQ(std::tie(g_Ant.m_Row, g_Ant.m_Col, g_Ant.m_State), std::make_tuple(1, 0, 1));
    EXPECT_EQ(g_Ant.m_Heading, 3);
    g_Ant.Step();
    EXPECT_EQ(std::tie(g_Ant.m_Row, g_Ant.m_Col, g_Ant.m_State), std::make_tuple(2, 0, 0));
}

TEST_F(AntTest, StepOnEmptyTrailWithZeroGenomeMovesEast) {
    g_Ant.Init();
    g_Ant.Step();
    EXPECT_EQ(std::tie(g_Ant.m_Row, g_Ant.m_Col, g_Ant.m_State), std::make_tuple(0, 1, 0));
    EXPECT_EQ(g_Ant.m_Heading, 0);
}

TEST_F(AntTest, RuleUsageMarkingOnlyWhileSwitchedOn) {
    g_Ant.Init();
    g_Ant.Step();
    EXPECT_EQ(g_Gen.Rule(0, 0).m_Used, 0);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom");

    g_MarkRuleUsage = true;
    g_Gen.Rule(0, 0).m_Used = 1; // already used: still shows the modified sign
    g_Ant.Step();
    EXPECT_EQ(g_Gen.Rule(0, 0).m_Used, 1);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom: *");
    EXPECT_EQ(g_Gen.Rule(0, 1).m_Used, 0);
}
