// The stage bookkeeping of a watched or steered walk.
#include "core/StageWalk.h"
#include "ModelFixture.h"

using StageWalkTest = ModelTest;

TEST_F(StageWalkTest, OverBudgetOnlyAfterTheStepBeyondTheBudget) {
    CTrailDocument document;
    document.m_Stages = {{5, 5, 3}};
    g_Trail.TakeDocument(document);
    CStageWalk walk;
    walk.Start(g_Trail);
    std::string flags;
    for (int step = 0; step < 5; ++step) {
        walk.CountStep(g_Trail, 0, step);
        flags += walk.m_bOverBudget ? '1' : '0';
    }
    EXPECT_EQ(flags, "00011");
    walk.Start(g_Trail);
    EXPECT_EQ(walk.m_bOverBudget, 0);
}
