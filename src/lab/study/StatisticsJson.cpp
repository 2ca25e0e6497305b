#include "lab/study/StatisticsJson.h"

#include <filesystem>

#include "evolution/ParameterKeywords.h"
#include "lab/study/LabJson.h"
#include "platform/Assert.h"
#include "platform/Sha256.h"
#include "platform/Translation.h"

using nlohmann::json;

namespace {
json ValueJson(EFigureKind kind, double value) {
    switch (kind) {
    case EFigureKind::FRACTION:
    case EFigureKind::DECIMAL:
        return value;
    case EFigureKind::FLAG:
        return value != 0;
    default:
        return static_cast<std::int64_t>(value);
    }
}

// A key of the figure's path, or a place in an array.
json& Step(json& node, const std::string& part) {
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos)
        return node[std::stoul(part)];
    return node[part];
}

// A value at its path; the object or array it opens is null where the
// value that opens it has none ("effort": null without an effort).
void SetValue(json& result, const CFigureValue& value, const CExperimentStatistics& statistics) {
    const std::string path = value.m_Json;
    const std::size_t dot = path.find('.');
    const std::string group = path.substr(0, dot);
    const std::optional<double> number = value.m_Get(statistics);
    if (dot != std::string::npos && result.contains(group) && result[group].is_null())
        return;
    if (!number && (dot == std::string::npos || !result.contains(group))) {
        result[group] = nullptr;
        return;
    }
    json* node = &result;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('.', start);
        node = &Step(*node, path.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    *node = number ? ValueJson(value.m_Kind, *number) : json(nullptr);
}
} // namespace

nlohmann::json FiguresJson(const CExperimentStatistics& statistics) {
    json result = json::object();
    for (const CFigure& figure : FIGURES) {
        SetValue(result, figure.m_Value, statistics);
        if (figure.m_High)
            SetValue(result, *figure.m_High, statistics);
    }
    return result;
}

std::string FigureFileText(const CFigureValue& value, const CExperimentStatistics& statistics) {
    const std::optional<double> number = value.m_Get(statistics);
    return number ? ValueJson(value.m_Kind, *number).dump() : "";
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

namespace {
// The keyword's number among names, as the JSON names it.
template <std::size_t N>
std::uint8_t KindFromJson(const json& parameters, const char* key,
                          const std::array<CKindNames, N>& names) {
    const std::string name = parameters.at(key).get<std::string>();
    for (std::size_t kind = 0; kind < N; ++kind)
        if (name == names[kind].m_Json)
            return static_cast<std::uint8_t>(kind);
    throw CLabValueError(Tr("„") + std::string(key) + Tr("“ ist keine der Arten"));
}
} // namespace

CParameterValues SharedParametersFromJson(const json& parameters, CParameterValues values) {
    const std::pair<const char*, ENumberParameter> numbers[] = {
        {"evol_runs", PARAM_EVOL_RUNS},   {"max_generations", PARAM_MAX_GENERATIONS},
        {"ant_states", PARAM_ANT_STATES}, {"population_size", PARAM_POPULATION},
        {"parents", PARAM_PARENTS},       {"mutation_rate_percent", PARAM_MUTATION}};
    for (const auto& [key, number] : numbers) {
        const CNumberParameter& limits = NUMBER_PARAMETERS[number];
        values.*limits.m_Member =
            static_cast<std::int32_t>(IntegerIn(parameters, key, limits.m_Min, limits.m_Max));
    }
    values.startGenome = KindFromJson(parameters, "start_genome", START_GENOME_NAMES);
    values.docuLevel = KindFromJson(parameters, "docu_level", DOCU_LEVEL_NAMES);
    json written = ParametersJson(values);
    written.erase("random_seed");
    if (written != parameters)
        throw CLabValueError(Tr("„parameters“ hat andere Schlüssel als eine Parameterdatei"));
    return values;
}

nlohmann::json ExperimentJson(const CRunTable& table, const CParameterValues& values,
                              nlohmann::json trail, nlohmann::json genome) {
    json result = StatisticsJson(table);
    result["seed"] = values.randomSeed;
    result["parameters"] = ParametersJson(values);
    result["trail"] = std::move(trail);
    if (!genome.is_null())
        result["genome"] = std::move(genome);
    result["version"] = ZORBEL_VERSION;
    return result;
}

nlohmann::json TrailJson(const std::string& fileName, std::string_view bytes) {
    // A file name need not be UTF-8; JSON text must. Its bytes are replaced as
    // the writer replaces them, so that what a result names compares equal.
    const std::string name =
        nlohmann::json(fileName).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return {{"file", nlohmann::json::parse(name)}, {"sha256", Sha256Hex(bytes)}};
}

nlohmann::json GenomeJson(const std::string& genomePath, std::string_view genomeBytes) {
    return TrailJson(std::filesystem::path(genomePath).filename().string(), genomeBytes);
}

nlohmann::json GenomeFromJson(const nlohmann::json& source) {
    const auto genome = source.find("genome");
    if (genome == source.end())
        return nullptr;
    genome->at("file").get<std::string>();
    genome->at("sha256").get<std::string>();
    return *genome;
}

std::string ExperimentResultText(const CRunTable& table, const CParameterValues& values,
                                 const std::string& trailPath, std::string_view trailBytes,
                                 const nlohmann::json& genome,
                                 const nlohmann::json& startPopulation) {
    const std::string trailName = std::filesystem::path(trailPath).filename().string();
    json result = ExperimentJson(table, values, TrailJson(trailName, trailBytes), genome);
    if (!startPopulation.is_null())
        result["start_population"] = startPopulation;
    return result.dump(2) + '\n';
}
