// The page "Test" over the window's page model: the walk under the genome
// and what the page shows of it.
#include "Bridge.h"
#include "model/StageTexts.h"
#include "model/TestPage.h"

// Every page the page shows, numbered in the order of its tabs.
ZORBEL_EXPORT void TestPageShown(int page) {
    g_TestPage.PageShown(static_cast<EPage>(page));
}

// "Zurück".
ZORBEL_EXPORT void TestShow() {
    g_TestPage.Show();
}

// A document loaded while the page is shown: the walk starts over, a run
// goes on.
ZORBEL_EXPORT void TestReset() {
    g_TestPage.Reset();
}

ZORBEL_EXPORT void TestPressStep() {
    g_TestPage.PressStep();
}

ZORBEL_EXPORT void TestPressRun() {
    g_TestPage.PressRun();
}

// One tick of "Laufen"'s timer.
ZORBEL_EXPORT void TestTick() {
    g_TestPage.Tick();
}

// 1 while "Laufen" goes on: the page's timer ticks.
ZORBEL_EXPORT int TestRunning() {
    return g_TestPage.IsRunning() ? 1 : 0;
}

ZORBEL_EXPORT int TestRunInterval() {
    return CTestPage::RUN_INTERVAL_MS;
}

enum ETestText : int {
    TEST_STAGE,
    TEST_STEPS_NOW,
    TEST_MAX_STEPS,
    TEST_REACHED,
    TEST_RULE_NUMBER,
    TEST_NEXT_TURN,
    TEST_NEXT_STATE,
};

// Whether the steps are over the stage's budget, which the window shows red.
ZORBEL_EXPORT int TestOverBudget() {
    return StageTexts(g_TestPage.Walk()).m_bOverBudget ? 1 : 0;
}

// What the page shows beside the field, into the result.
ZORBEL_EXPORT int TestText(int what) {
    const CStageTexts stage = StageTexts(g_TestPage.Walk());
    switch (what) {
    case TEST_STAGE:
        return SetResult(stage.m_Stage);
    case TEST_STEPS_NOW:
        return SetResult(stage.m_StepsNow);
    case TEST_MAX_STEPS:
        return SetResult(stage.m_MaxSteps);
    case TEST_REACHED:
        return SetResult(g_TestPage.ReachedText());
    case TEST_RULE_NUMBER:
        return SetResult(g_TestPage.RuleNumberText());
    case TEST_NEXT_TURN:
        return SetResult(g_TestPage.NextTurnText());
    default:
        return SetResult(std::to_string(g_TestPage.NextState()));
    }
}
