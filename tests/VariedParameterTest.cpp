#include <gtest/gtest.h>

#include "lab/study/VariedParameter.h"

namespace {
struct CListCase {
    const char* m_Text;
    std::vector<std::int32_t> m_Values;
};

struct CBadCase {
    const char* m_Text;
    // A part of the German message that says what is wrong.
    const char* m_Reason;
};
} // namespace

TEST(VariedParameterTest, ReadsListsRangesAndKeywords) {
    const CListCase cases[] = {
        {"mutation=2,4,8", {2, 4, 8}},
        {"population=100:400:100", {100, 200, 300, 400}},
        // A step that does not divide the range stops at the last value not past its end.
        {"mutation=1:10:4", {1, 5, 9}},
        {"states=8:8:1", {8}},
        {"states=8", {8}},
        {"generations=16,1:3:1", {16, 1, 2, 3}},
        {"parents=0,9999", {0, 9999}},
        {"runs=1:9999:5000", {1, 5001}},
        {"start-genome=Random,Current", {START_RANDOM, START_CURRENT}},
        {"start-genome=current,Zufallswahl", {START_CURRENT, START_RANDOM}},
        {"documentation=None,statistics,Genome maximaler Fitness,stage_genomes",
         {DOCU_NONE, DOCU_STATISTICS, DOCU_MAX_FIT_GENOMES, DOCU_STAGE_GENOMES}},
        {"documentation=maxfitgenomes,Etappensieger", {DOCU_MAX_FIT_GENOMES, DOCU_STAGE_GENOMES}},
    };
    for (const CListCase& item : cases) {
        std::string error;
        const std::optional<CVaried> varied = ParseVaried(item.m_Text, error);
        ASSERT_TRUE(varied) << item.m_Text << ": " << error;
        EXPECT_EQ(varied->m_Values, item.m_Values) << item.m_Text;
    }
    std::string error;
    EXPECT_STREQ(ParseVaried("start-genome=random", error)->m_pParameter->m_Name, "start-genome");
}

TEST(VariedParameterTest, NamesWhatIsWrongWithAList) {
    const CBadCase cases[] = {
        {"mutation=1:10:0", "mutation: „1:10:0“: die Schrittweite muss größer als 0 sein"},
        {"mutation=0:150:50", "mutation: 150 liegt außerhalb 0 .. 100"},
        {"mutation=101", "mutation: 101 liegt außerhalb 0 .. 100"},
        // Far past the limit, the range stops at its first value outside.
        {"mutation=0:999999999:1", "mutation: 101 liegt außerhalb 0 .. 100"},
        {"states=0", "states: 0 liegt außerhalb 1 .. 32"},
        {"states=33", "states: 33 liegt außerhalb 1 .. 32"},
        {"parents=10000", "parents: 10000 liegt außerhalb 0 .. 9999"},
        {"population=0", "population: 0 liegt außerhalb 1 .. 9999"},
        {"seed=1,2", "„seed“ ist keiner der Parameter runs, generations, states, population, "
                     "parents, mutation, start-genome, documentation"},
        {"Mutation=2", "„Mutation“ ist keiner der Parameter"},
        {"mutation", "„mutation“ ist nicht von der Form NAME=LISTE"},
        {"mutation=", "mutation: leerer Wert"},
        {"mutation=2,,4", "mutation: leerer Wert in „2,,4“"},
        {"mutation=2,", "mutation: leerer Wert"},
        {"mutation=8:2:1", "mutation: „8:2:1“: der Anfang liegt hinter dem Ende"},
        {"mutation=1:5", "mutation: „1:5“ ist nicht von der Form von:bis:schritt"},
        {"mutation=1:2:3:4", "ist nicht von der Form von:bis:schritt"},
        {"mutation=+2", "mutation: „+2“ ist keine ganze Zahl"},
        {"mutation= 2", "ist keine ganze Zahl"},
        {"mutation=0x10", "ist keine ganze Zahl"},
        {"mutation=1:5:-1", "„-1“ ist keine ganze Zahl"},
        {"mutation=2,2", "mutation: 2 kommt zweimal vor"},
        {"mutation=1:9:2,5", "mutation: 5 kommt zweimal vor"},
        {"start-genome=random,Zufallswahl", "start-genome: random kommt zweimal vor"},
        {"start-genome=1:2:1", "start-genome: „1:2:1“ ist keine der Arten current, random"},
        {"documentation=all",
         "„all“ ist keine der Arten none, statistics, max_fit_genomes, stage_genomes"},
    };
    for (const CBadCase& item : cases) {
        std::string error;
        EXPECT_FALSE(ParseVaried(item.m_Text, error)) << item.m_Text;
        EXPECT_NE(error.find(item.m_Reason), std::string::npos) << item.m_Text << ": " << error;
    }
}

TEST(VariedParameterTest, SetsTheOneValueItNamesAndWritesItBack) {
    for (const CVariedParameter& parameter : VARIED_PARAMETERS) {
        CParameterValues values;
        const CParameterValues before = values;
        // Neither 3 nor the keyword numbered 0 is a standard value.
        const std::int32_t value = parameter.m_Kind == VARIED_NUMBER ? 3 : 0;
        SetVariedValue(values, parameter, value);
        EXPECT_NE(values, before) << parameter.m_Name;
        std::string error;
        const std::string text =
            std::string(parameter.m_Name) + "=" + VariedValueText(parameter, value);
        const std::optional<CVaried> read = ParseVaried(text, error);
        ASSERT_TRUE(read) << text << ": " << error;
        EXPECT_EQ(read->m_Values, std::vector<std::int32_t>{value}) << text;
        CParameterValues again;
        SetVariedValue(again, *read->m_pParameter, read->m_Values[0]);
        EXPECT_EQ(again, values) << text;
    }
    CParameterValues values;
    SetVariedValue(values, VARIED_PARAMETERS[5], 16);
    EXPECT_EQ(values.mutationRatePercent, 16);
    EXPECT_EQ(VariedValueText(VARIED_PARAMETERS[7], DOCU_STAGE_GENOMES), "stage_genomes");
}
