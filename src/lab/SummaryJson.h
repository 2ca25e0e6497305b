#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "lab/StudySummary.h"

// summary.json: the inputs ("trail", "parameters", "version", "seeds" and
// "shard") and "per_seed", each experiment's figures and records. A sweep of
// seeds alone adds the figures over all runs of all seeds (as StatisticsJson
// gives them, without the run records). A study adds "vary" (each varied
// parameter's name and values in the order given), the success rate over all
// runs, "least_effort" (the setting of the fewest individuals) and
// "per_setting" (each setting's values, name and figures), and names each
// experiment's setting.
nlohmann::json SummaryJson(const CStudySummary& summary);
// Reads what SummaryJson wrote; none where a part is missing or wrong.
std::optional<CStudySummary> SummaryFromJson(const nlohmann::json& json);
