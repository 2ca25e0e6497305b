#include <gtest/gtest.h>

#include <functional>

#include "StudyFixture.h"
#include "lab/files/SummaryJson.h"

using nlohmann::json;

TEST(SummaryJsonTest, CountsCopiesAcrossSeedsAndReadsBackWhatItWrote) {
    const CStudyResults summary = TwoSeeds();
    const json written = SummaryJson(summary);
    EXPECT_EQ(written["runs"], 4);
    EXPECT_EQ(written["successful_runs"], 3);
    EXPECT_EQ(written["repeated_runs"], 1);
    EXPECT_FALSE(written.contains("per_run"));
    // A sweep of seeds alone is a study that varies nothing and names no settings.
    EXPECT_FALSE(written.contains("vary"));
    EXPECT_FALSE(written["per_seed"][0].contains("setting"));
    EXPECT_EQ(written["seeds"], (json{{"first", 3}, {"last", 4}}));
    EXPECT_EQ(written["shard"], (json{{"index", 1}, {"count", 1}}));
    ASSERT_EQ(written["per_seed"].size(), 2u);
    EXPECT_EQ(written["per_seed"][1]["seed"], 4);
    EXPECT_EQ(written["per_seed"][1]["repeated_runs"], 0);
    EXPECT_EQ(written["per_seed"][1]["per_run"][1]["start_state"], CopiedState());

    std::string error;
    const std::optional<CStudyResults> read = SummaryFromJson(json::parse(written.dump()), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_Inputs, summary.m_Inputs);
    EXPECT_EQ(SummaryJson(*read), written);
    json broken = written;
    broken["per_seed"][0]["per_run"][0].erase("succeeded");
    EXPECT_FALSE(SummaryFromJson(broken, error));
}

TEST(SummaryJsonTest, FiguresPerSettingAndOverAllReadBackAsWritten) {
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

TEST(SummaryJsonTest, ASummaryThatContradictsItselfIsRefusedByName) {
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
        if (!read) {
            EXPECT_EQ(error, std::string("keine Zusammenfassung eines Sweeps: ") + c.m_Reason)
                << c.m_Why;
        }
    }
}

// A row per setting; the best (2 of 2) has no test, 0 of 2 the p of 1/3
// worked out above, which Holm over three makes 1.
