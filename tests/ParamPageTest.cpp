// The Parameter page's entries, checked where they are typed: the table of
// refused entries the window and the page are tested with as well.
#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "evolution/ParameterFile.h"
#include "model/ParamPage.h"
#include "platform/Beep.h"

namespace {
nlohmann::json RefusedEntries() {
    return nlohmann::json::parse(
        ReadBytes(std::string(ZORBEL_FIXTURE_DIR) + "/parameter-entries.json"))["entries"];
}

class ParamPageTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetBeepHandler([this] { ++m_nBeeps; });
        g_ParamPage.Refresh();
    }
    void TearDown() override { SetBeepHandler(nullptr); }

    int m_nBeeps = 0;
};
} // namespace

TEST_F(ParamPageTest, RefusedEntriesKeepTheLastGoodValueAndSayWhy) {
    const CParameterValues standard;
    for (const nlohmann::json& entry : RefusedEntries()) {
        const int row = entry["row"];
        const std::string text = entry["text"];
        SCOPED_TRACE(std::to_string(row) + " " + entry["case"].get<std::string>());
        const int beeps = m_nBeeps;
        EXPECT_FALSE(g_ParamPage.Enter(row, text));
        EXPECT_FALSE(g_ParamPage.Entry(row).m_bTaken);
        EXPECT_EQ(g_ParamPage.Entry(row).m_Text, text);
        EXPECT_EQ(CParamPage::RangeText(row), entry["reason"].get<std::string>());
        // An emptied box is marked without a beep: the user is about to type.
        EXPECT_EQ(m_nBeeps - beeps, text.empty() ? 0 : 1);
        EXPECT_EQ(g_Param.Values(), standard);
        EXPECT_FALSE(g_Param.m_File.IsModified());
        // What an experiment runs and a parameter file keeps is what was taken.
        CParameterValues reopened;
        CReadError error;
        EXPECT_TRUE(ParseParameterFile(FormatParameterFile(g_Param.Values()), reopened, error));
        EXPECT_EQ(reopened, standard);
        g_ParamPage.Refresh();
        EXPECT_TRUE(g_ParamPage.Entry(row).m_bTaken);
    }
}

TEST_F(ParamPageTest, TakenEntriesGoIntoTheRecord) {
    EXPECT_TRUE(g_ParamPage.Enter(PARAM_ANT_STATES, "6"));
    EXPECT_EQ(g_Param.numberAntStates, 6);
    EXPECT_EQ(g_Gen.GetNumStates(), 6);
    EXPECT_TRUE(g_Param.m_File.IsModified());
    // The population is bounded by the parents stored, not by their box.
    EXPECT_FALSE(g_ParamPage.Enter(PARAM_PARENTS, "300"));
    EXPECT_TRUE(g_ParamPage.Enter(PARAM_POPULATION, "20"));
    EXPECT_FALSE(g_ParamPage.Enter(PARAM_POPULATION, "19"));
    EXPECT_EQ(g_Param.populationSize, 20);
    EXPECT_EQ(m_nBeeps, 2);
    g_ParamPage.SetStandardValues();
    EXPECT_EQ(g_Param.Values(), CParameterValues{});
    EXPECT_EQ(g_Gen.GetNumStates(), 4);
    EXPECT_EQ(g_ParamPage.Entry(PARAM_POPULATION).m_Text, "200");
}
