#pragma once
#include <gtest/gtest.h>

#include "lab/study/StatisticsJson.h"
#include "lab/study/VariedParameter.h"

// A --vary option the test takes to be right; a failure where it is not.
inline CVaried Varied(const char* text) {
    std::string error;
    const std::optional<CVaried> varied = ParseVaried(text, error);
    EXPECT_TRUE(varied) << text << ": " << error;
    return varied.value_or(CVaried{});
}

// The parameters a summary shares: population 100, 6 generations and this many runs.
inline nlohmann::json SharedParametersOf(std::int32_t runs) {
    CParameterValues values;
    values.numberEvolRuns = runs;
    values.populationSize = 100;
    values.maxNumberGenerations = 6;
    nlohmann::json parameters = ParametersJson(values);
    parameters.erase("random_seed");
    return parameters;
}
