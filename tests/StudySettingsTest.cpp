#include <gtest/gtest.h>

#include "VariedFixture.h"
#include "lab/study/StudySettings.h"

namespace {
std::vector<std::string> Names(const std::vector<CVaried>& varied) {
    std::vector<std::string> names;
    for (const CSetting& setting : StudySettings(varied))
        names.push_back(SettingName(varied, setting));
    return names;
}
} // namespace

TEST(StudySettingsTest, TheFirstParameterVariesSlowest) {
    const std::vector<CVaried> varied = {Varied("mutation=4,2"), Varied("population=100:300:100")};
    EXPECT_EQ(Names(varied),
              (std::vector<std::string>{"mutation=4,population=100", "mutation=4,population=200",
                                        "mutation=4,population=300", "mutation=2,population=100",
                                        "mutation=2,population=200", "mutation=2,population=300"}));
    const std::vector<CVaried> reversed = {varied[1], varied[0]};
    EXPECT_EQ(Names(reversed).front(), "population=100,mutation=4");
    EXPECT_EQ(Names(reversed)[1], "population=100,mutation=2");
    EXPECT_EQ(Names({Varied("start-genome=current,random"), Varied("documentation=none")}),
              (std::vector<std::string>{"start-genome=current,documentation=none",
                                        "start-genome=random,documentation=none"}));
    // Without varied parameters the study is a seed sweep: one setting, no directory of its own.
    EXPECT_EQ(StudySettings({}), std::vector<CSetting>{CSetting{}});
    EXPECT_EQ(SettingName({}, {}), "");
}

TEST(StudySettingsTest, ASettingChangesItsParametersOnly) {
    const std::vector<CVaried> varied = {Varied("population=50"), Varied("start-genome=current"),
                                         Varied("parents=5")};
    CParameterValues base;
    base.randomSeed = 77;
    base.numberEvolRuns = 3;
    CParameterValues expected = base;
    expected.populationSize = 50;
    expected.startGenome = START_CURRENT;
    expected.numberParents = 5;
    EXPECT_EQ(ApplySetting(base, varied, StudySettings(varied).front()), expected);
}

TEST(StudySettingsTest, RefusesEverySettingTheEngineCannotRunByName) {
    const std::vector<CVaried> varied = {Varied("parents=20,300"), Varied("population=200,400"),
                                         Varied("mutation=8")};
    EXPECT_EQ(RefusedSettings(CParameterValues{}, varied),
              std::vector<std::string>{"parents=300,population=200,mutation=8: Anzahl der Eltern "
                                       "für die nächste Generation außerhalb 0 .. "
                                       "Populationsgröße"});
    // The base's parents, 20, are more than a population of 10.
    EXPECT_EQ(RefusedSettings(CParameterValues{}, {Varied("population=10,20")}).size(), 1u);
    EXPECT_TRUE(RefusedSettings(CParameterValues{}, {Varied("states=1:32:1")}).empty());
}

TEST(StudySettingsTest, RefusesAParameterVariedTwiceAndTooManySettings) {
    EXPECT_EQ(CheckVaried({Varied("mutation=2"), Varied("states=2"), Varied("mutation=4")}),
              "mutation wird zweimal variiert");
    EXPECT_EQ(CheckVaried({Varied("runs=1:100:1"), Varied("mutation=1:100:1")}), "");
    EXPECT_EQ(CheckVaried({Varied("runs=1:100:1"), Varied("mutation=1:100:1"),
                           Varied("start-genome=current,random")}),
              "mehr als 10000 Einstellungen");
    EXPECT_EQ(CheckVaried({}), "");
}
