#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "files/ReadError.h"
#include "lab/study/StudyResults.h"

// summary.json: the inputs ("trail", "parameters", "version", "seeds" and
// "shard") and "per_seed", each experiment's figures and records. A sweep of
// seeds alone adds the figures over all runs of all seeds (as StatisticsJson
// gives them, without the run records). A study adds "vary" (each varied
// parameter's name and values in the order given), the success rate over all
// runs, "least_effort" (the setting of the fewest individuals) and
// "per_setting" (each setting's values, name and figures), "pairwise" (every
// pair of settings by name with Fisher's p and Holm's over all pairs), and
// names each experiment's setting.
nlohmann::json SummaryJson(const CStudyResults& summary);
// Reads what SummaryJson wrote; none after putting what is wrong into error:
// a part missing or of the wrong kind, a value out of its range, records
// that its parameters cannot give or a study the sweep would refuse.
std::optional<CStudyResults> SummaryFromJson(const nlohmann::json& json, std::string& error);
// summary.json's bytes read as the program's readers read their files, up
// to a size that holds the records of 100 000 experiments of some 12 runs.
constexpr std::size_t MAX_SUMMARY_FILE_BYTES = std::size_t{512} << 20;
bool ParseSummary(std::string_view bytes, CStudyResults& summary, CReadError& error);
