#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/SeedRange.h"
#include "lab/SeedResult.h"

// What every seed of a sweep shares; shards merge only when theirs are equal.
struct CSweepInputs {
    // The trail's file name and SHA-256 (TrailJson).
    nlohmann::json m_Trail;
    // Every parameter value but the seed, which the range gives (ParametersJson).
    nlohmann::json m_Parameters;
    std::string m_Version;
    CSeedRange m_Seeds;

    bool operator==(const CSweepInputs&) const = default;
};

// A sweep's or a shard's results, its seeds in ascending order.
struct CSweepSummary {
    CSweepInputs m_Inputs;
    CShard m_Shard;
    std::vector<CSeedResult> m_Seeds;
};

// summary.json: the figures over all runs of all seeds (as StatisticsJson gives
// them, without the run records), the inputs, the seed range, the shard and
// "per_seed", each seed's own figures and records.
nlohmann::json SummaryJson(const CSweepSummary& summary);
// Reads what SummaryJson wrote; none where a part is missing or of the wrong kind.
std::optional<CSweepSummary> SummaryFromJson(const nlohmann::json& json);

// Standard output: a line per seed (successful runs, median generations of
// the successes), then the figures over all runs of all seeds.
std::string SummaryText(const CSweepSummary& summary);
// summary.csv: a row per seed.
std::string SummaryCsv(const CSweepSummary& summary);

// The parts of summary.json and summary.csv that a parameter study shares:
// "trail", "parameters", "version", "seeds" and "shard"; the reader throws
// json::exception where one is missing or of the wrong kind.
void AddInputsJson(nlohmann::json& result, const CSweepInputs& inputs, const CShard& shard);
void ReadInputsJson(const nlohmann::json& source, CSweepInputs& inputs, CShard& shard);
// A seed's row: its number, runs, successes, rate, median generations,
// effort and its generation, repeated runs, runs past the period.
extern const char* const SEED_CSV_COLUMNS;
std::string SeedCsvFields(const CSeedResult& seed);
