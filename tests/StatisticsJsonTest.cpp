#include <gtest/gtest.h>

#include "lab/study/StatisticsJson.h"
#include "platform/Random.h"

using nlohmann::json;

TEST(StatisticsJsonTest, HoldsTheFiguresAndEveryRun) {
    // M = 100, four runs, solved in 2 and 4: I(2) = 100 x 2 x 17 (P = 0.25),
    // I(4) = 100 x 4 x 7 (P = 0.5) = 2800, the minimum. State 17 starts twice.
    CRunTable table{100, 6, {}};
    table.m_Runs = {{2, true, 17, 1},
                    {6, false, 4000000000u, 5000},
                    {4, true, 17, 9000},
                    {6, false, 8, CRandom::NUMBER_PERIOD}};
    const json figures = StatisticsJson(table);
    EXPECT_EQ(figures["runs"], 4);
    EXPECT_EQ(figures["successful_runs"], 2);
    EXPECT_EQ(figures["success_rate"], 0.5);
    ASSERT_EQ(figures["success_rate_wilson95"].size(), 2u);
    EXPECT_NEAR(figures["success_rate_wilson95"][0].get<double>(), 0.1500, 1e-4);
    EXPECT_NEAR(figures["success_rate_wilson95"][1].get<double>(), 0.8500, 1e-4);
    EXPECT_EQ(figures["generations_of_successes"], (json{{"min", 2}, {"median", 3.0}, {"max", 4}}));
    // Wilson, n = 4: k = 1 gives 0.0456 ... 0.6994, k = 2 gives 0.1500 ... 0.8500. The
    // upper ends make I(2) = 100 x 2 x 4 = 800 the least, the lower ones
    // I(4) = 100 x 4 x 29 = 11600 (R = ceil(28.3); I(2) = 100 x 2 x 99).
    EXPECT_EQ(figures["effort"], (json{{"individuals", 2800},
                                       {"generation", 4},
                                       {"interval95", {800, 11600}},
                                       {"few_runs", true}}));
    EXPECT_EQ(figures["repeated_runs"], 1);
    EXPECT_EQ(figures["runs_past_period"], 1);
    EXPECT_EQ(figures["population_size"], 100);
    EXPECT_EQ(figures["per_run"][1], (json{{"generations", 6},
                                           {"succeeded", false},
                                           {"start_state", 4000000000u},
                                           {"draws_before", 5000}}));
    EXPECT_EQ(figures["per_run"][3]["draws_before"], CRandom::NUMBER_PERIOD);
}

TEST(StatisticsJsonTest, FiguresWithoutASuccessAreNull) {
    CRunTable table{50, 3, {{3, false, 1, 1}}};
    const json figures = StatisticsJson(table);
    EXPECT_TRUE(figures["generations_of_successes"].is_null());
    EXPECT_TRUE(figures["effort"].is_null());
    EXPECT_EQ(figures["success_rate_wilson95"][0], 0.0);
    EXPECT_TRUE(StatisticsJson(CRunTable{})["success_rate_wilson95"].is_null());
}

TEST(StatisticsJsonTest, InputsNameEveryParameterAndTheTrailsBytes) {
    const json parameters = ParametersJson(CParameterValues{});
    EXPECT_EQ(parameters, (json{{"evol_runs", 1},
                                {"max_generations", 200},
                                {"ant_states", 4},
                                {"population_size", 200},
                                {"parents", 20},
                                {"mutation_rate_percent", 8},
                                {"random_seed", 7},
                                {"start_genome", "random"},
                                {"docu_level", "max_fit_genomes"}}));
    EXPECT_EQ(
        TrailJson("a.trl", "abc"),
        (json{{"file", "a.trl"},
              {"sha256", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}}));
}

TEST(StatisticsJsonTest, AnExperimentsResultAddsItsInputsToItsFigures) {
    CRunTable table{30, 25, {{25, false, 5, 1}, {5, true, 9, 400}}};
    CParameterValues values;
    values.randomSeed = 123;
    const json result = ExperimentJson(table, values, TrailJson("a.trl", "abc"), nullptr);
    json figures = result;
    for (const char* input : {"seed", "parameters", "trail", "version"})
        figures.erase(input);
    EXPECT_EQ(figures, StatisticsJson(table));
    EXPECT_EQ(result["seed"], 123);
    EXPECT_EQ(result["parameters"], ParametersJson(values));
    EXPECT_EQ(result["trail"], TrailJson("a.trl", "abc"));
    EXPECT_EQ(result["version"], ZORBEL_VERSION);
}

// One success in 49 runs: the effort is there, and marked as resting on few runs.
TEST(StatisticsJsonTest, AnEffortOfOneSuccessIn49RunsIsOfFewRuns) {
    CRunTable table{30, 10, {}};
    for (std::uint32_t run = 0; run < 49; ++run)
        table.m_Runs.push_back({run == 0 ? 1 : 10, run == 0, run + 1, run * 1000});
    const auto json = StatisticsJson(table);
    EXPECT_EQ(json["effort"]["individuals"], 6720); // 30 x 1 x R(1/49) = 224
    EXPECT_EQ(json["effort"]["few_runs"], true);
}
