#include "lab/study/SeedResult.h"

#include "evolution/Parameter.h"
#include "lab/study/LabJson.h"
#include "lab/study/StatisticsJson.h"
#include "platform/Random.h"
#include "platform/Translation.h"

using nlohmann::json;

CRunTable RunTableFromJson(const json& figures) {
    CRunTable table;
    table.m_nPopulationSize =
        static_cast<std::int32_t>(IntegerIn(figures, "population_size", 1, MAX_COUNT_VALUE));
    table.m_nMaxGenerations =
        static_cast<std::int32_t>(IntegerIn(figures, "max_generations", 1, MAX_COUNT_VALUE));
    const json& runs = ArrayIn(figures, "per_run");
    if (runs.empty() || runs.size() > MAX_COUNT_VALUE)
        throw CLabValueError(Tr("„per_run“ hat nicht 1 bis ") + std::to_string(MAX_COUNT_VALUE) +
                             Tr(" Läufe"));
    for (const json& run : runs)
        table.m_Runs.push_back(CRunRecord{
            static_cast<std::int32_t>(IntegerIn(run, "generations", 1, table.m_nMaxGenerations)),
            run.at("succeeded").get<bool>(),
            static_cast<std::uint32_t>(IntegerIn(run, "start_state", 0, UINT32_MAX)),
            UnsignedIn(run, "draws_before")});
    return table;
}

bool TableOfParameters(const CRunTable& table, const CParameterValues& values) {
    return table.m_nPopulationSize == values.populationSize &&
           table.m_nMaxGenerations == values.maxNumberGenerations &&
           table.m_Runs.size() == static_cast<std::size_t>(values.numberEvolRuns);
}

json SeedResultJson(const CSeedResult& result) {
    json entry = StatisticsJson(result.m_Table);
    entry["seed"] = result.m_nSeed;
    return entry;
}

namespace {
// Each run begins after the draws of those before it (none more where a
// run is solved by its start genome), in the state they leave, and a run
// that fails has made every generation.
void CheckRunOrder(const CSeedResult& seed) {
    std::uint64_t draws = 0;
    for (const CRunRecord& run : seed.m_Table.m_Runs) {
        if (run.m_nDrawsBefore < draws ||
            CRandom::DrawsBetween(static_cast<std::uint32_t>(seed.m_nSeed), run.m_StartState) !=
                static_cast<std::uint32_t>(run.m_nDrawsBefore))
            throw CLabValueError(Tr("die Läufe folgen nicht aufeinander"));
        if (!run.m_bSucceeded && run.m_nGenerations != seed.m_Table.m_nMaxGenerations)
            throw CLabValueError(Tr("ein erfolgloser Lauf endet vor der letzten Generation"));
        draws = run.m_nDrawsBefore;
    }
}
} // namespace

CSeedResult SeedResultFromJson(const json& entry) {
    CSeedResult seed{static_cast<std::int32_t>(IntegerIn(entry, "seed", 0, MAX_SEED)),
                     RunTableFromJson(entry)};
    CheckRunOrder(seed);
    return seed;
}

CRunTable CombinedTable(const std::vector<CSeedResult>& seeds) {
    CRunTable combined;
    for (const CSeedResult& seed : seeds)
        AppendRuns(combined, seed.m_Table);
    return combined;
}
