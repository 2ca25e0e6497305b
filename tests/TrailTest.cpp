/*
 * Checks the trail model itself: marks on a 32 x 32 field that wraps round at its edges, and an
 * ordered list of stages of which one is current. The tests drive the global trail through its
 * editing calls and read back the stages, the current index and the first status bar panel, where
 * a star stands for unsaved changes. Each edit acts on the state the one before it left, so the
 * order of calls within a test matters.
 */
#include "ModelFixture.h"
#include "platform/StatusBar.h"

namespace {
const std::string& TrailPanel() {
    return g_StatusBar.PanelText(0);
}

// Leaves out the budgets, so that tests can compare order and position alone.
std::vector<std::pair<int, int>> Cells() {
    std::vector<std::pair<int, int>> cells;
    for (const CStage& s : g_Trail.Stages())
        cells.emplace_back(s.m_Row, s.m_Col);
    return cells;
}
} // namespace

using TrailTest = ModelTest;

TEST_F(TrailTest, ViewReadsTheThreeFrontCellsAcrossTheTorusEdges) {
    struct Case {
        int row, col, heading;
        int cells[3][2]; // weight 1, 2, 4
    };
    // Headings 0 to 3 look right, up, left and down. Weight 1 is the cell ahead on the right, 2
    // the one straight ahead and 4 the one ahead on the left. From (0, 0) looking up, the row
    // wraps to 31 and the left cell's column does too, giving (31, 31).
    const Case cases[] = {
        {0, 0, 1, {{31, 1}, {31, 0}, {31, 31}}}, {5, 31, 0, {{6, 0}, {5, 0}, {4, 0}}},
        {0, 0, 2, {{31, 31}, {0, 31}, {1, 31}}}, {31, 31, 3, {{0, 30}, {0, 31}, {0, 0}}},
        {31, 0, 0, {{0, 1}, {31, 1}, {30, 1}}},  {0, 31, 1, {{31, 0}, {31, 31}, {31, 30}}},
    };
    for (const Case& c : cases) {
        for (int weight = 0; weight < 3; ++weight) {
            // Just one mark may be set at a time, so that the view equals the weight of that cell.
            ResetGlobals();
            g_Trail.ToggleMark(c.cells[weight][0], c.cells[weight][1]);
            EXPECT_EQ(g_Trail.GetView(c.row, c.col, c.heading), 1 << weight)
                << c.row << "," << c.col << " heading " << c.heading << " weight " << weight;
        }
    }
}

TEST_F(TrailTest, EmptyFieldSeesZeroAndFullFieldSeven) {
    for (int h = 0; h < 4; ++h)
        EXPECT_EQ(g_Trail.GetView(7, 9, h), 0);
    g_Trail.InvertAllMarks();
    for (int h = 0; h < 4; ++h)
        EXPECT_EQ(g_Trail.GetView(0, 31, h), 7);
}

TEST_F(TrailTest, StageEditingKeepsOrderAndCurrentStage) {
    EXPECT_EQ(TrailPanel(), "Parcours");
    g_Trail.ToggleStage(1, 1); // A
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    // A new stage starts with a budget of 1.
    EXPECT_EQ(g_Trail.Stages()[0], (CStage{1, 1, 1}));
    EXPECT_EQ(TrailPanel(), "Parcours: *");
    g_Trail.ToggleStage(2, 2);     // B
    g_Trail.ToggleStage(4, 4);     // D
    g_Trail.SelectPreviousStage(); // B current
    g_Trail.ToggleStage(3, 3);     // X after B
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // A new stage goes in right after the current one and becomes current itself. With B at index
    // 1, X lands at 2 and pushes D to 3.
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 2);

    g_Trail.SelectNextStage(); // D current
    g_Trail.ToggleStage(2, 2); // removing B makes the first stage current
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 3}, {4, 4}}));
    // The removed stage was not the current one, yet the selection still jumps from D to the
    // start.
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);

    g_Trail.ToggleStage(1, 1);
    g_Trail.ToggleStage(3, 3);
    g_Trail.ToggleStage(4, 4);
    EXPECT_TRUE(g_Trail.Stages().empty());
    EXPECT_EQ(g_Trail.CurrentStageIndex(), -1);
}

TEST_F(TrailTest, SelectionStopsAtTheEndsWithoutMarkingModified) {
    g_Trail.SelectNextStage();
    g_Trail.SelectPreviousStage();
    EXPECT_EQ(g_Trail.CurrentStageIndex(), -1);
    g_Trail.ToggleStage(0, 0);
    g_Trail.ToggleStage(0, 1);
    // Clears the star left by the two edits, so the last check shows whether selecting alone would
    // set it again.
    g_StatusBar.ResetTexts();
    g_Trail.SelectNextStage();
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 1);
    g_Trail.SelectPreviousStage();
    g_Trail.SelectPreviousStage();
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 0);
    EXPECT_EQ(TrailPanel(), "Parcours");
}

TEST_F(TrailTest, BudgetsHaveNoBoundAndNeedACurrentStage) {
    // Without a stage there is nothing to change, so the star must not appear either.
    g_Trail.IncreaseMaxSteps();
    EXPECT_EQ(TrailPanel(), "Parcours");
    g_Trail.ToggleStage(5, 5);
    g_Trail.DecreaseMaxSteps();
    g_Trail.DecreaseMaxSteps();
    // The budget goes from 1 through 0 to -1; zero is no lower limit.
    EXPECT_EQ(g_Trail.GetStageInfo().m_MaxSteps, -1);
    g_Trail.IncreaseMaxSteps();
    EXPECT_EQ(g_Trail.Stages()[0].m_MaxSteps, 0);

    // Budgets from a file may sit at the 32-bit limits: the arrows stop there.
    CTrailDocument limits;
    limits.m_Stages = {CStage{0, 0, INT32_MAX}, CStage{0, 1, INT32_MIN}};
    // Taking a document makes its first stage current, which is why the next call acts on the
    // INT32_MAX budget. One step further would overflow a signed integer, which is undefined in
    // C++.
    g_Trail.TakeDocument(limits);
    g_Trail.IncreaseMaxSteps();
    EXPECT_EQ(g_Trail.Stages()[0].m_MaxSteps, INT32_MAX);
    g_Trail.SelectNextStage();
    g_Trail.DecreaseMaxSteps();
    EXPECT_EQ(g_Trail.Stages()[1].m_MaxSteps, INT32_MIN);
}

TEST_F(TrailTest, StageInfoAndWalkOperations) {
    const CStageInfo empty = g_Trail.GetStageInfo();
    // The info reports index 0 for an empty trail, where CurrentStageIndex gives -1. The number of
    // stages tells this apart from a first stage being current.
    EXPECT_EQ(std::tie(empty.m_CurrentIndex, empty.m_MaxSteps, empty.m_NumberOfStages),
              std::make_tuple(0, 0, 0));
    CStage stage;
    EXPECT_FALSE(g_Trail.GetFirstStage(stage));
    EXPECT_EQ(g_Trail.CurrentStageIndex(), -1);

    g_Trail.ToggleStage(3, 4);
    g_Trail.IncreaseMaxSteps();
    g_Trail.ToggleStage(5, 6);
    ASSERT_TRUE(g_Trail.GetFirstStage(stage));
    EXPECT_EQ(stage, (CStage{3, 4, 2}));
    ASSERT_TRUE(g_Trail.GetNextStage(stage));
    EXPECT_EQ(stage, (CStage{5, 6, 1}));
    EXPECT_FALSE(g_Trail.GetNextStage(stage));
    // Walking through the stages moves the current stage along. The failed call at the end leaves
    // it on the last one.
    EXPECT_EQ(g_Trail.CurrentStageIndex(), 1);
    const CStageInfo info = g_Trail.GetStageInfo();
    EXPECT_EQ(std::tie(info.m_CurrentIndex, info.m_MaxSteps, info.m_NumberOfStages),
              std::make_tuple(1, 1, 2));
}

TEST_F(TrailTest, ClearAllAndInvertMarkModified) {
    g_Trail.ToggleMark(3, 3);
    g_Trail.InvertAllMarks();
    g_Trail.InvertAllMarks();
    EXPECT_TRUE(g_Trail.IsMarked(3, 3));
    EXPECT_FALSE(g_Trail.IsMarked(3, 4));
    g_Trail.ToggleStage(1, 1);
    // Removes the star of the earlier edits, so the one expected at the end must come from
    // ClearAll.
    g_StatusBar.ResetTexts();
    g_Trail.ClearAll();
    EXPECT_FALSE(g_Trail.IsMarked(3, 3));
    EXPECT_EQ(g_Trail.GetStageCount(), 0);
    EXPECT_EQ(g_Trail.CurrentStageIndex(), -1);
    EXPECT_EQ(TrailPanel(), "Parcours: *");
}

TEST_F(TrailTest, DumpStagesListsIndexAndCells) {
    g_Trail.ToggleStage(2, 3);
    g_Trail.ToggleStage(10, 11);
    // Stages are listed as row, column, without their budgets.
    EXPECT_EQ(g_Trail.DumpStages(), "m_CurrentStageIndex = 1\n0: 2, 3\n1: 10, 11\n");
}
