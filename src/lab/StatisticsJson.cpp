#include "lab/StatisticsJson.h"

#include <filesystem>

#include "evolution/ParameterKeywords.h"
#include "platform/Assert.h"
#include "platform/Sha256.h"

using nlohmann::json;

nlohmann::json FiguresJson(const CExperimentStatistics& statistics) {
    json result;
    result["runs"] = statistics.m_nRuns;
    result["successful_runs"] = statistics.m_nSuccessfulRuns;
    result["success_rate"] = statistics.m_SuccessRate;
    result["success_rate_wilson95"] = nullptr;
    if (const auto& interval = statistics.m_SuccessRateWilson95)
        result["success_rate_wilson95"] = {interval->m_Low, interval->m_High};
    result["generations_of_successes"] = nullptr;
    if (const auto& spread = statistics.m_GenerationsOfSuccesses)
        result["generations_of_successes"] = {
            {"min", spread->m_nMin}, {"median", spread->m_Median}, {"max", spread->m_nMax}};
    result["effort"] = nullptr;
    if (const auto& effort = statistics.m_Effort)
        result["effort"] = {{"individuals", effort->m_nIndividuals},
                            {"generation", effort->m_nGeneration}};
    result["repeated_runs"] = statistics.m_nRepeatedRuns;
    result["runs_past_period"] = statistics.m_nRunsPastPeriod;
    return result;
}

nlohmann::json StatisticsJson(const CRunTable& table) {
    json result = FiguresJson(ComputeStatistics(table));
    result["population_size"] = table.m_nPopulationSize;
    result["max_generations"] = table.m_nMaxGenerations;
    json runs = json::array();
    for (const CRunRecord& run : table.m_Runs)
        runs.push_back({{"generations", run.m_nGenerations},
                        {"succeeded", run.m_bSucceeded},
                        {"start_state", run.m_StartState},
                        {"draws_before", run.m_nDrawsBefore}});
    result["per_run"] = std::move(runs);
    return result;
}

const char* StartGenomeName(int startGenome) {
    // The readers and the engine accept no other kinds.
    ZORBEL_ASSERT(startGenome >= START_CURRENT && startGenome <= START_RANDOM, "StatisticsJson");
    return START_GENOME_NAMES[startGenome].m_Json;
}

const char* DocuLevelName(int docuLevel) {
    ZORBEL_ASSERT(docuLevel >= DOCU_NONE && docuLevel <= DOCU_STAGE_GENOMES, "StatisticsJson");
    return DOCU_LEVEL_NAMES[docuLevel].m_Json;
}

nlohmann::json ParametersJson(const CParameterValues& values) {
    json result;
    result["evol_runs"] = values.numberEvolRuns;
    result["max_generations"] = values.maxNumberGenerations;
    result["ant_states"] = values.numberAntStates;
    result["population_size"] = values.populationSize;
    result["parents"] = values.numberParents;
    result["mutation_rate_percent"] = values.mutationRatePercent;
    result["random_seed"] = values.randomSeed;
    result["start_genome"] = StartGenomeName(values.startGenome);
    result["docu_level"] = DocuLevelName(values.docuLevel);
    return result;
}

nlohmann::json ExperimentJson(const CRunTable& table, const CParameterValues& values,
                              nlohmann::json trail) {
    json result = StatisticsJson(table);
    result["seed"] = values.randomSeed;
    result["parameters"] = ParametersJson(values);
    result["trail"] = std::move(trail);
    result["version"] = ZORBEL_VERSION;
    return result;
}

nlohmann::json TrailJson(const std::string& fileName, std::string_view bytes) {
    return {{"file", fileName}, {"sha256", Sha256Hex(bytes)}};
}

std::string ExperimentResultText(const CRunTable& table, const CParameterValues& values,
                                 const std::string& trailPath, std::string_view trailBytes) {
    const std::string trailName = std::filesystem::path(trailPath).filename().string();
    // A file name need not be UTF-8; the JSON text must.
    return ExperimentJson(table, values, TrailJson(trailName, trailBytes))
               .dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
           '\n';
}
