#include <gtest/gtest.h>

#include "StudyFixture.h"
#include "lab/files/SummaryText.h"

TEST(SummaryTextTest, TableAndRowsPerSeedThenTheFiguresOverAll) {
    const std::string text = SummaryText(TwoSeeds());
    EXPECT_NE(text.find("0003     1 von 2       2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0004     2 von 2     4,5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Über alle 2 Saaten (4 Läufe):\nErfolgsrate: 75 % (3 von 4"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Wiederholte Läufe: 1 "), std::string::npos) << text;
    EXPECT_EQ(SummaryCsv(TwoSeeds()),
              "seed,runs,successful_runs,success_rate,median_generations,effort_individuals,"
              "effort_generation,repeated_runs,runs_past_period,effort_interval95_low,"
              "effort_interval95_high\n"
              "3,2,1,0.5,2.0,1400,2,0,0,400,9400\n"
              "4,2,2,1.0,4.5,500,5,0,0,500,5500\n");
}

TEST(SummaryTextTest, AShardSaysWhichItIsAndLeavesTheFiguresToMerge) {
    CStudyResults shard = TwoSeeds();
    shard.m_Shard = {2, 3};
    EXPECT_EQ(SummaryText(shard), "Abschnitt 2 von 3: 2 von 2 Experimenten.\n"
                                  "Die Kennzahlen gibt zorbel-cli merge über alle Abschnitte.\n");
}

TEST(SummaryTextTest, SettingsCsvHasARowPerSettingWithItsTest) {
    const std::string csv = SettingsCsv(Study());
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              "mutation,start-genome,runs,successful_runs,success_rate,success_rate_low,"
              "success_rate_high,median_generations,effort_individuals,effort_interval95_low,"
              "effort_interval95_high,effort_generation,p_value,p_holm\n");
    EXPECT_NE(csv.find("\n2,random,2,0,0.0,0.0,0.6576280471103807,,,,,,0.3333333333333333,1.0\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n8,current,2,2,1.0,0.34237195288961925,1.0,2.5,400,200,4400,4,,\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
}

TEST(SummaryTextTest, TableAndLongRowsPerSettingAndSeed) {
    const std::string text = SummaryText(Study());
    EXPECT_NE(
        text.find(
            "\nmutation=2,start-genome=random        2        0          0 %      0 % … 65,8 %"
            "       –              –                   –           –           0"
            "          nicht unterscheidbar\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\nÜber alle 8 Experimente (4 Einstellungen, 8 Läufe):\n"
                        "Erfolgsrate: 50 % (4 von 8, 95 %-Intervall 21,5 % … 78,5 %)\n"
                        "Geringster Rechenaufwand: 400* Individuen (Generation 4) bei "
                        "mutation=8,start-genome=current\nWiederholte Läufe: 1 "),
              std::string::npos)
        << text;
    const std::string csv = SummaryCsv(Study());
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "mutation,start-genome,seed,runs,successful_runs,success_rate,median_generations,"
              "effort_individuals,effort_generation,repeated_runs,runs_past_period,"
              "effort_interval95_low,effort_interval95_high\n"
              "2,current,3,1,1,1.0,2.0,200,2,0,0,200,4000\n");
    EXPECT_NE(csv.find("\n8,random,4,1,0,0.0,,,,0,0,,\n"), std::string::npos) << csv;
}
