/*
 * Checks how an ant turns, moves and changes state on a trail of 32 by 32 cells that wraps at its
 * edges. One test drives TurnAndMove directly; the others let Step read the view, look up the rule
 * for state and view, and apply it.
 */
#include "ModelFixture.h"
#include "platform/StatusBar.h"

using AntTest = ModelTest;

TEST_F(AntTest, TurnAndMoveWrapsAroundTheTorus) {
    struct Case {
        int row, col, heading, turn;
        int newRow, newCol, newHeading;
    };
    // A turn is added to the heading modulo 4, and the ant then moves one cell that way: 0 raises
    // the column, 1 lowers the row, 2 lowers the column, 3 raises the row. In the fourth case 3 +
    // 3 gives 2, so column 4 becomes 3.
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
    // State 0 sees a mark ahead (view 2): turn right into state 1. The trail
    // and genome are the step's own; the process's stay empty.
    CTrail trail;
    trail.ToggleMark(0, 1);
    CGen genome;
    genome.Rule(0, 2) = CRule{3, 1, 0};
    genome.Rule(1, 0) = CRule{0, 0, 0};
    CAnt ant;
    ant.Init();
    EXPECT_EQ(ant.GetView(trail), 2);
    ant.Step(trail, genome, false);
    EXPECT_EQ(std::tie(ant.m_Row, ant.m_Col, ant.m_State), std::make_tuple(1, 0, 1));
    EXPECT_EQ(ant.m_Heading, 3);
    // Now in state 1 with no mark ahead: rule (1, 0) goes straight on to row 2 and back to state
    // 0.
    ant.Step(trail, genome, false);
    EXPECT_EQ(std::tie(ant.m_Row, ant.m_Col, ant.m_State), std::make_tuple(2, 0, 0));
    EXPECT_EQ(g_Trail.ToDocument(), CTrailDocument{});
    EXPECT_EQ(g_Gen.ToDocument(), CGenDocument{});
}

TEST_F(AntTest, StepOnEmptyTrailWithZeroGenomeMovesEast) {
    g_Ant.Init();
    g_Ant.Step(g_Trail, g_Gen, false);
    EXPECT_EQ(std::tie(g_Ant.m_Row, g_Ant.m_Col, g_Ant.m_State), std::make_tuple(0, 1, 0));
    EXPECT_EQ(g_Ant.m_Heading, 0);
}

TEST_F(AntTest, RuleUsageMarkingOnlyWhileSwitchedOn) {
    g_Ant.Init();
    g_Ant.Step(g_Trail, g_Gen, false);
    EXPECT_EQ(g_Gen.Rule(0, 0).m_Used, 0);

    // The trail is empty, so this step applies rule (0, 0) again and marks that one alone.
    g_Ant.Step(g_Trail, g_Gen, true);
    EXPECT_EQ(g_Gen.Rule(0, 0).m_Used, 1);
    EXPECT_EQ(g_Gen.Rule(0, 1).m_Used, 0);
    // Showing the genome as modified is the window's.
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom");
}
