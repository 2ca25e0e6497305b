#include <gtest/gtest.h>

#include "StudyFixture.h"
#include "lab/study/StudyOutcomes.h"

TEST(StudyOutcomesTest, OnATieOfEffortTheFirstSettingIsTheLeast) {
    const auto outcome = [](const char* name, std::optional<CEffort> effort) {
        CSettingOutcome setting;
        setting.m_Name = name;
        setting.m_Statistics.m_Effort = effort;
        return setting;
    };
    const std::vector<CSettingOutcome> outcomes = {
        outcome("mutation=1", std::nullopt), outcome("mutation=2", CEffort{400, 4}),
        outcome("mutation=4", CEffort{500, 5}), outcome("mutation=8", CEffort{400, 2}),
        outcome("mutation=16", CEffort{400, 1})};
    ASSERT_NE(LeastEffort(outcomes), nullptr);
    EXPECT_EQ(LeastEffort(outcomes)->m_Name, "mutation=2");
}
