#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RunRecords.h"
#include "VariedFixture.h"
#include "lab/files/SummaryJson.h"
#include "lab/files/SummaryText.h"
#include "lab/run/StudyWork.h"
#include "lab/study/StudyOutcomes.h"

using nlohmann::json;

namespace {
// Mutation 2 or 8 with start genome "current" or "random", seeds 3 and 4 of
// population 100 and 6 generations. The two settings of mutation 8 hold
// runs that start from one state: no copies, as their parameters differ; the
// last setting's two seeds begin in one state, a copy.
CStudyResults Study() {
    CStudyResults study;
    study.m_Inputs = {{{"file", "a.trl"}, {"sha256", "00"}},
                      SharedParametersOf(1),
                      "1.2.3",
                      {3, 4},
                      {Varied("mutation=2,8"), Varied("start-genome=current,random")},
                      nullptr};
    study.m_Shard = {1, 1};
    const auto result = [](std::size_t setting, std::int32_t seed, std::int32_t generations,
                           bool succeeded) {
        return CStudyResult{setting, {seed, {100, 6, {RunAfter(seed, 1, generations, succeeded)}}}};
    };
    study.m_Results = {result(0, 3, 2, true),  result(0, 4, 6, false), result(1, 3, 6, false),
                       result(1, 4, 6, false), result(2, 3, 4, true),  result(2, 4, 1, true),
                       result(3, 3, 1, true)};
    // Seed 4 of the last setting begins where its seed 3 began, in the state
    // or the one that differs in the top bit alone, whichever it reaches
    // within the period: a copy.
    const std::uint32_t state = RunAfter(3, 1, 1, true).m_StartState;
    const std::uint32_t copy =
        CRandom::DrawsBetween(4, state) < CRandom::NUMBER_PERIOD ? state : state ^ 0x80000000u;
    study.m_Results.push_back({3, {4, {100, 6, {RunInState(4, copy, 6, false)}}}});
    return study;
}
} // namespace

TEST(StudySummaryTest, ShardsSliceEverySettingWithEverySeed) {
    const CSeedRange seeds{3, 5};
    std::vector<CWorkItem> all;
    for (std::int32_t k = 1; k <= 4; ++k) {
        const std::vector<CWorkItem> shard = ShardWork(2, seeds, CShard{k, 4});
        all.insert(all.end(), shard.begin(), shard.end());
    }
    EXPECT_EQ(all, (std::vector<CWorkItem>{{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}}));
    EXPECT_EQ(ShardWork(2, seeds, CShard{2, 4}), (std::vector<CWorkItem>{{0, 4}, {0, 5}}));
    EXPECT_EQ(ShardWork(1, seeds, CShard{1, 1}), (std::vector<CWorkItem>{{0, 3}, {0, 4}, {0, 5}}));
}

TEST(StudySummaryTest, FiguresPerSettingAndOverAllReadBackAsWritten) {
    const CStudyResults study = Study();
    const json written = SummaryJson(study);
    EXPECT_EQ(written["runs"], 8);
    EXPECT_EQ(written["successful_runs"], 4);
    EXPECT_EQ(written["repeated_runs"], 1);
    EXPECT_FALSE(written.contains("effort"));
    EXPECT_EQ(written["vary"], json::parse(R"([{"name": "mutation", "values": [2, 8]},
        {"name": "start-genome", "values": ["current", "random"]}])"));
    ASSERT_EQ(written["per_setting"].size(), 4u);
    EXPECT_EQ(written["per_setting"][2]["name"], "mutation=8,start-genome=current");
    EXPECT_EQ(written["per_setting"][2]["setting"],
              (json{{"mutation", 8}, {"start-genome", "current"}}));
    EXPECT_EQ(written["per_setting"][2]["successful_runs"], 2);
    EXPECT_EQ(written["per_setting"][3]["repeated_runs"], 1);
    EXPECT_EQ(written["per_setting"][1]["effort"], nullptr);
    // Setting 2 solves both runs by generation 4: 100 x 4 x 1 = 400, less than
    // the 100 x 1 x 7 of setting 3, which solves half of them in generation 1.
    EXPECT_EQ(written["least_effort"], (json{{"name", "mutation=8,start-genome=current"},
                                             {"individuals", 400},
                                             {"generation", 4}}));
    // Against setting 2's 2 of 2, Fisher gives 1 of 2 a p of 1 (either table
    // has probability 1/2) and 0 of 2 one of 1/6 + 1/6; Holm over all six pairs
    // makes that 1.
    EXPECT_EQ(written["per_setting"][2]["compared_with_best"], nullptr);
    const json& unsolved = written["per_setting"][1]["compared_with_best"];
    EXPECT_EQ(unsolved["setting"], "mutation=8,start-genome=current");
    EXPECT_NEAR(unsolved["p_value"].get<double>(), 1.0 / 3, 1e-12);
    EXPECT_NEAR(unsolved["p_holm"].get<double>(), 1.0, 1e-12);
    // Four settings, six pairs in order; the best's comparison is its pair's.
    const json& pairwise = written["pairwise"];
    ASSERT_EQ(pairwise.size(), 6u);
    EXPECT_EQ(pairwise[0]["a"], "mutation=2,start-genome=current");
    EXPECT_EQ(pairwise[0]["b"], "mutation=2,start-genome=random");
    EXPECT_EQ(pairwise[3]["a"], "mutation=2,start-genome=random");
    EXPECT_EQ(pairwise[3]["b"], "mutation=8,start-genome=current");
    EXPECT_EQ(pairwise[3]["p_value"], unsolved["p_value"]);
    EXPECT_EQ(pairwise[3]["p_holm"], unsolved["p_holm"]);
    EXPECT_EQ(written["per_seed"][5]["setting"],
              (json{{"mutation", 8}, {"start-genome", "current"}}));
    EXPECT_EQ(written["per_seed"][5]["seed"], 4);

    std::string error;
    const std::optional<CStudyResults> read = SummaryFromJson(json::parse(written.dump()), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_Inputs, study.m_Inputs);
    EXPECT_EQ(SummaryJson(*read), written);
    json outside = written;
    outside["per_seed"][0]["setting"]["mutation"] = 4;
    EXPECT_FALSE(SummaryFromJson(outside, error));
    json twice = written;
    twice["vary"][1]["values"] = {"random", "Zufallswahl"};
    EXPECT_FALSE(SummaryFromJson(twice, error));
}

// What merge and a restart read: a summary that contradicts itself, or holds
// what no sweep writes, is refused naming what is wrong.
TEST(StudySummaryTest, ASummaryThatContradictsItselfIsRefusedByName) {
    const json written = SummaryJson(Study());
    const struct {
        const char* m_Why;
        std::function<void(json&)> m_Edit;
        const char* m_Reason; // "" where it is read
    } cases[] = {
        {"the summary as written", [](json&) {}, ""},
        {"a range that leaves out a seed it holds", [](json& s) { s["seeds"]["last"] = 3; },
         "eine Saat in „per_seed“ liegt außerhalb von „seeds“"},
        {"a shard index above its count", [](json& s) { s["shard"]["index"] = 2; },
         "„index“ ist keine ganze Zahl von 1 bis 1"},
        {"the first of two shards with the second's seeds too",
         [](json& s) { s["shard"]["count"] = 2; },
         "„per_seed“ hält nicht die Arbeit des Abschnitts der Reihe nach"},
        {"two seeds in the wrong order",
         [](json& s) { std::swap(s["per_seed"][0], s["per_seed"][1]); },
         "„per_seed“ hält nicht die Arbeit des Abschnitts der Reihe nach"},
        {"a seed twice", [](json& s) { s["per_seed"][1] = s["per_seed"][0]; },
         "„per_seed“ hält nicht die Arbeit des Abschnitts der Reihe nach"},
        {"parameters the engine refuses", [](json& s) { s["parameters"]["parents"] = 101; },
         "mutation=2,start-genome=current: Anzahl der Eltern für die nächste Generation "
         "außerhalb 0 .. Populationsgröße"},
        {"a setting with a key too many",
         [](json& s) { s["per_seed"][0]["setting"]["population"] = 100; },
         "„setting“ ist keine Einstellung der Studie"},
        {"a setting's figures with a key too many",
         [](json& s) { s["per_setting"][2]["note"] = "mine"; },
         "„per_setting[2].note“ gehört nicht dazu"},
        {"per_run as an object",
         [](json& s) {
             s["per_seed"][0]["per_run"] = json{{"0", s["per_seed"][0]["per_run"][0]}};
         },
         "„per_run“ ist keine Liste"},
        {"a negative draws_before",
         [](json& s) { s["per_seed"][3]["per_run"][0]["draws_before"] = -1; },
         "„draws_before“ ist keine ganze Zahl ab 0"},
        {"a failed run flipped to succeeded alone",
         [](json& s) { s["per_seed"][1]["per_run"][0]["succeeded"] = true; },
         "„pairwise[0].p_value“ passt nicht zu den Läufen"},
        {"a success rate over all runs of another study",
         [](json& s) { s["success_rate"] = 0.625; }, "„success_rate“ passt nicht zu den Läufen"},
    };
    for (const auto& c : cases) {
        json edited = written;
        c.m_Edit(edited);
        std::string error;
        const bool read = SummaryFromJson(json::parse(edited.dump()), error).has_value();
        EXPECT_EQ(read, *c.m_Reason == '\0') << c.m_Why;
        if (!read)
            EXPECT_EQ(error, std::string("keine Zusammenfassung eines Sweeps: ") + c.m_Reason)
                << c.m_Why;
    }
}

// A row per setting; the best (2 of 2) has no test, 0 of 2 the p of 1/3
// worked out above, which Holm over three makes 1.
TEST(StudySummaryTest, SettingsCsvHasARowPerSettingWithItsTest) {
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

TEST(StudySummaryTest, TableAndLongRowsPerSettingAndSeed) {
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

TEST(StudySummaryTest, OnATieOfEffortTheFirstSettingIsTheLeast) {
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
