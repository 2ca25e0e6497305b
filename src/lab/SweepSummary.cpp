#include "lab/SweepSummary.h"

#include "lab/StatisticsJson.h"
#include "lab/StatisticsSummary.h"
#include "lab/TextColumns.h"

using nlohmann::json;

namespace {
const char* const NONE = "–";

// The shortest text that reads back as the same number, as in the JSON.
std::string Number(double value) {
    return json(value).dump();
}
} // namespace

void AddInputsJson(json& result, const CSweepInputs& inputs, const CShard& shard) {
    result["trail"] = inputs.m_Trail;
    result["parameters"] = inputs.m_Parameters;
    result["version"] = inputs.m_Version;
    result["seeds"] = {{"first", inputs.m_Seeds.m_nFirst}, {"last", inputs.m_Seeds.m_nLast}};
    result["shard"] = {{"index", shard.m_nIndex}, {"count", shard.m_nCount}};
}

void ReadInputsJson(const json& source, CSweepInputs& inputs, CShard& shard) {
    inputs.m_Trail = source.at("trail");
    inputs.m_Parameters = source.at("parameters");
    inputs.m_Version = source.at("version").get<std::string>();
    inputs.m_Seeds = {source.at("seeds").at("first").get<std::int32_t>(),
                      source.at("seeds").at("last").get<std::int32_t>()};
    shard = {source.at("shard").at("index").get<std::int32_t>(),
             source.at("shard").at("count").get<std::int32_t>()};
}

json SummaryJson(const CSweepSummary& summary) {
    json result = StatisticsJson(CombinedTable(summary.m_Seeds));
    // Each run's record is in its seed's entry.
    result.erase("per_run");
    AddInputsJson(result, summary.m_Inputs, summary.m_Shard);
    json perSeed = json::array();
    for (const CSeedResult& seed : summary.m_Seeds)
        perSeed.push_back(SeedResultJson(seed));
    result["per_seed"] = std::move(perSeed);
    return result;
}

std::optional<CSweepSummary> SummaryFromJson(const json& source) {
    try {
        CSweepSummary summary;
        ReadInputsJson(source, summary.m_Inputs, summary.m_Shard);
        for (const json& entry : source.at("per_seed")) {
            std::optional<CSeedResult> seed = SeedResultFromJson(entry);
            if (!seed)
                return std::nullopt;
            summary.m_Seeds.push_back(std::move(*seed));
        }
        return summary;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

std::string SummaryText(const CSweepSummary& summary) {
    std::string text = "Saat    Erfolge  Median der Generationen\n";
    for (const CSeedResult& seed : summary.m_Seeds) {
        const CExperimentStatistics statistics = ComputeStatistics(seed.m_Table);
        const auto& spread = statistics.m_GenerationsOfSuccesses;
        text += SeedName(seed.m_nSeed) + PadLeft(std::to_string(statistics.m_nSuccessfulRuns), 6) +
                " von " + std::to_string(statistics.m_nRuns) + "  " +
                PadLeft(spread ? GermanDecimal(spread->m_Median) : NONE, 6) + '\n';
    }
    const CRunTable combined = CombinedTable(summary.m_Seeds);
    text += "\nÜber alle " + std::to_string(summary.m_Seeds.size()) + " Saaten (" +
            std::to_string(combined.m_Runs.size()) + " Läufe):\n";
    for (const std::string& line : StatisticsSummaryLines(ComputeStatistics(combined)))
        text += line + '\n';
    return text;
}

const char* const SEED_CSV_COLUMNS =
    "seed,runs,successful_runs,success_rate,median_generations,effort_individuals,"
    "effort_generation,repeated_runs,runs_past_period";

std::string SeedCsvFields(const CSeedResult& seed) {
    const CExperimentStatistics statistics = ComputeStatistics(seed.m_Table);
    const auto& spread = statistics.m_GenerationsOfSuccesses;
    const auto& effort = statistics.m_Effort;
    return std::to_string(seed.m_nSeed) + ',' + std::to_string(statistics.m_nRuns) + ',' +
           std::to_string(statistics.m_nSuccessfulRuns) + ',' + Number(statistics.m_SuccessRate) +
           ',' + (spread ? Number(spread->m_Median) : "") + ',' +
           (effort ? std::to_string(effort->m_nIndividuals) : "") + ',' +
           (effort ? std::to_string(effort->m_nGeneration) : "") + ',' +
           std::to_string(statistics.m_nRepeatedRuns) + ',' +
           std::to_string(statistics.m_nRunsPastPeriod);
}

std::string SummaryCsv(const CSweepSummary& summary) {
    std::string csv = std::string(SEED_CSV_COLUMNS) + '\n';
    for (const CSeedResult& seed : summary.m_Seeds)
        csv += SeedCsvFields(seed) + '\n';
    return csv;
}
