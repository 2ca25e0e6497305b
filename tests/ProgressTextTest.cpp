// The times a sweep's and a study's progress show.
#include <gtest/gtest.h>

#include "lab/run/ProgressText.h"

TEST(ProgressTextTest, TheRestTakesAsLongAsTheExperimentsRunSoFar) {
    struct Case {
        double m_Elapsed;
        std::size_t m_nRan;
        std::size_t m_nLeft;
        const char* m_Text;
    };
    const Case cases[] = {
        {59.6, 0, 10, "vergangen 1:00"},
        {60, 2, 4, "vergangen 1:00  noch etwa 2:00"},
        {90, 3, 1, "vergangen 1:30  noch etwa 0:30"},
        {3725, 1, 0, "vergangen 62:05  noch etwa 0:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressTimes(c.m_Elapsed, c.m_nRan, c.m_nLeft), c.m_Text) << c.m_Text;
}
