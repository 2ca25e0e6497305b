#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "lab/StudySummary.h"

// summary.json of a study: the inputs, "vary" (each varied parameter's name
// and values in the order given), the success rate over all runs and
// "least_effort" (the setting of the fewest individuals), "per_setting"
// (each setting's values, name and figures) and "per_seed" (each
// experiment's setting, seed, figures and records).
nlohmann::json StudySummaryJson(const CStudySummary& summary);
// Reads what StudySummaryJson wrote; none where a part is missing or wrong.
std::optional<CStudySummary> StudySummaryFromJson(const nlohmann::json& json);
