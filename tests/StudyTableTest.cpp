#include <gtest/gtest.h>

#include "StatisticsCases.h"
#include "lab/files/StudyTable.h"

TEST(StudyTableTest, TableHasALinePerSettingInFixedColumns) {
    const std::string table =
        StudyTable({{"mutation=2", HalfSolved(), std::nullopt, true},
                    {"mutation=16", Unsolved(), CComparison{"mutation=2", 0.001, 0.0034}}});
    EXPECT_EQ(table, "Einstellung   Läufe  Erfolge  Erfolgsrate    95 %-Intervall  Median"
                     "  Rechenaufwand      95 %-Intervall  Generation  Wiederholt"
                     "      Vergleich mit der besten\n"
                     "mutation=2        2        1         50 %    9,5 % … 90,5 %       2"
                     "         1 400*         400 … 9 400           2           0"
                     "                         beste\n"
                     "mutation=16       1        0          0 %      0 % … 79,3 %       –"
                     "              –                   –           –           0"
                     "  schlechter (Holm: p = 0,003)\n"
                     "* Rechenaufwand unzuverlässig: unter 10 Erfolgen oder 30 Läufen\n");
}

// No setting succeeded: none is the best, and none is compared with one.

TEST(StudyTableTest, AStudyWithoutSuccessCallsNoSettingTheBest) {
    std::vector<CSettingOutcome> outcomes(2);
    outcomes[0].m_Name = "mutation=2";
    outcomes[1].m_Name = "mutation=4";
    outcomes[0].m_Statistics = outcomes[1].m_Statistics = Unsolved();
    const std::string table = StudyTable(StudyRows(outcomes));
    EXPECT_EQ(table.find(" beste\n"), std::string::npos) << table;
    EXPECT_EQ(table.find("unterscheidbar"), std::string::npos) << table;
}
