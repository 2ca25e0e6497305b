// What each page shown does to the Test page's run, in both front ends.
#include <utility>

#include "ModelFixture.h"
#include "model/TestPage.h"

namespace {
using TestPageTest = ModelTest;

struct CShownCase {
    EPage m_Page;
    bool m_bRunning;
    bool m_bStartsOver;
};

TEST_F(TestPageTest, EachPageShownStopsTheRunOrLetsItGoOnOutOfSight) {
    const CShownCase cases[] = {
        {EPage::Trail, false, false},    {EPage::Parameters, true, false},
        {EPage::Evolution, true, false}, {EPage::Test, false, true},
        {EPage::Genome, true, false},    {EPage::Self, false, false},
    };
    for (const CShownCase& shown : cases) {
        SCOPED_TRACE(static_cast<int>(shown.m_Page));
        g_TestPage.PageShown(EPage::Test);
        const std::pair start{g_Ant.m_Row, g_Ant.m_Col};
        g_TestPage.PressRun();
        for (int tick = 0; tick < 3; ++tick)
            g_TestPage.Tick();
        const std::pair walked{g_Ant.m_Row, g_Ant.m_Col};
        ASSERT_NE(walked, start);
        g_TestPage.PageShown(shown.m_Page);
        EXPECT_EQ(g_TestPage.IsRunning(), shown.m_bRunning);
        EXPECT_EQ((std::pair{g_Ant.m_Row, g_Ant.m_Col}), shown.m_bStartsOver ? start : walked);
    }
}
} // namespace
