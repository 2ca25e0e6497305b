#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "evolution/Parameter.h"
#include "lab/figures/RunTable.h"

// One seed's experiment as a sweep keeps it: its run records, from which
// every figure follows.
struct CSeedResult {
    std::int32_t m_nSeed = 0;
    CRunTable m_Table;
};

// The records StatisticsJson writes ("population_size", "max_generations",
// "per_run"). Throws json::exception where they are missing or of the wrong
// kind, CLabValueError where a value is out of its range.
CRunTable RunTableFromJson(const nlohmann::json& figures);

// Whether the records are ones an experiment of these parameters makes.
bool TableOfParameters(const CRunTable& table, const CParameterValues& values);

// {"seed": ...} and the seed's figures and records, as StatisticsJson gives
// them; throws as RunTableFromJson, and CLabValueError where the records do
// not follow one another as an experiment of that seed makes them.
nlohmann::json SeedResultJson(const CSeedResult& result);
CSeedResult SeedResultFromJson(const nlohmann::json& entry);

// The runs of all seeds in the given order, as one table: figures over it
// count a run that starts where a run of an earlier seed started as a repeat.
CRunTable CombinedTable(const std::vector<CSeedResult>& seeds);
