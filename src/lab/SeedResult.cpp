#include "lab/SeedResult.h"

#include "lab/StatisticsJson.h"

using nlohmann::json;

std::optional<CRunTable> RunTableFromJson(const json& figures) {
    try {
        CRunTable table;
        table.m_nPopulationSize = figures.at("population_size").get<std::int32_t>();
        table.m_nMaxGenerations = figures.at("max_generations").get<std::int32_t>();
        for (const json& run : figures.at("per_run"))
            table.m_Runs.push_back(CRunRecord{run.at("generations").get<std::int32_t>(),
                                              run.at("succeeded").get<bool>(),
                                              run.at("start_state").get<std::uint32_t>(),
                                              run.at("draws_before").get<std::uint64_t>()});
        return table;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

json SeedResultJson(const CSeedResult& result) {
    json entry = StatisticsJson(result.m_Table);
    entry["seed"] = result.m_nSeed;
    return entry;
}

std::optional<CSeedResult> SeedResultFromJson(const json& entry) {
    const std::optional<CRunTable> table = RunTableFromJson(entry);
    const auto seed = entry.find("seed");
    if (!table || seed == entry.end() || !seed->is_number_integer())
        return std::nullopt;
    return CSeedResult{seed->get<std::int32_t>(), *table};
}

CRunTable CombinedTable(const std::vector<CSeedResult>& seeds) {
    CRunTable combined;
    for (const CSeedResult& seed : seeds) {
        // The seeds of one sweep share these, as they share every parameter but the seed.
        combined.m_nPopulationSize = seed.m_Table.m_nPopulationSize;
        combined.m_nMaxGenerations = seed.m_Table.m_nMaxGenerations;
        combined.m_Runs.insert(combined.m_Runs.end(), seed.m_Table.m_Runs.begin(),
                               seed.m_Table.m_Runs.end());
    }
    return combined;
}
