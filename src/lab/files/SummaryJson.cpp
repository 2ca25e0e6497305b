#include "lab/files/SummaryJson.h"

#include "lab/study/LabJson.h"
#include "lab/study/StatisticsJson.h"
#include "lab/study/StudyComparison.h"
#include "lab/study/StudyOutcomes.h"
#include "lab/study/StudySettings.h"
#include "platform/Translation.h"

using nlohmann::json;

namespace {
json ValueJson(const CVariedParameter& parameter, std::int32_t value) {
    if (parameter.m_Kind == VARIED_NUMBER)
        return value;
    return VariedValueText(parameter, value);
}

// {"mutation": 4, "start-genome": "random"}
json SettingJson(const std::vector<CVaried>& varied, const CSetting& setting) {
    json values = json::object();
    for (std::size_t i = 0; i < varied.size(); ++i)
        values[varied[i].m_pParameter->m_Name] = ValueJson(*varied[i].m_pParameter, setting[i]);
    return values;
}

// The setting's place among all; none for values outside the lists. Throws
// json::exception where a parameter is missing.
std::optional<std::size_t> SettingIndex(const std::vector<CVaried>& varied, const json& values) {
    if (!values.is_object() || values.size() != varied.size())
        return std::nullopt;
    std::size_t index = 0;
    for (const CVaried& parameter : varied) {
        const json& value = values.at(parameter.m_pParameter->m_Name);
        std::size_t k = 0;
        while (k < parameter.m_Values.size() &&
               ValueJson(*parameter.m_pParameter, parameter.m_Values[k]) != value)
            ++k;
        if (k == parameter.m_Values.size())
            return std::nullopt;
        index = index * parameter.m_Values.size() + k;
    }
    return index;
}

json VaryJson(const std::vector<CVaried>& varied) {
    json lists = json::array();
    for (const CVaried& parameter : varied) {
        json values = json::array();
        for (std::int32_t value : parameter.m_Values)
            values.push_back(ValueJson(*parameter.m_pParameter, value));
        lists.push_back({{"name", parameter.m_pParameter->m_Name}, {"values", std::move(values)}});
    }
    return lists;
}

// Read back as --vary reads them, so that the lists obey the same rules.
std::optional<std::vector<CVaried>> VaryFromJson(const json& lists) {
    std::vector<CVaried> varied;
    for (const json& list : lists) {
        std::string text = list.at("name").get<std::string>() + "=";
        for (const json& value : ArrayIn(list, "values")) {
            text += text.back() == '=' ? "" : ",";
            text += value.is_string() ? value.get<std::string>()
                                      : std::to_string(WholeNumber(value, "values", 0, INT32_MAX));
        }
        std::string error;
        std::optional<CVaried> parameter = ParseVaried(text, error);
        if (!parameter)
            return std::nullopt;
        varied.push_back(std::move(*parameter));
    }
    if (!CheckVaried(varied).empty())
        return std::nullopt;
    return varied;
}
void AddInputsJson(json& result, const CStudyInputs& inputs, const CShard& shard) {
    result["trail"] = inputs.m_Trail;
    result["parameters"] = inputs.m_Parameters;
    result["version"] = inputs.m_Version;
    result["seeds"] = {{"first", inputs.m_Seeds.m_nFirst}, {"last", inputs.m_Seeds.m_nLast}};
    result["shard"] = {{"index", shard.m_nIndex}, {"count", shard.m_nCount}};
    // A sweep from random genomes writes what it wrote before genomes could be given.
    if (!inputs.m_Genome.is_null())
        result["genome"] = inputs.m_Genome;
}

// Throws json::exception where a part is missing or of the wrong kind,
// CLabValueError where a value is out of its range.
void ReadInputsJson(const json& source, CStudyInputs& inputs, CShard& shard) {
    inputs.m_Trail = source.at("trail");
    inputs.m_Trail.at("file").get<std::string>();
    inputs.m_Trail.at("sha256").get<std::string>();
    inputs.m_Parameters = source.at("parameters");
    inputs.m_Version = source.at("version").get<std::string>();
    inputs.m_Genome = GenomeFromJson(source);
    const json& seeds = source.at("seeds");
    inputs.m_Seeds.m_nFirst = static_cast<std::int32_t>(IntegerIn(seeds, "first", 0, MAX_SEED));
    inputs.m_Seeds.m_nLast =
        static_cast<std::int32_t>(IntegerIn(seeds, "last", inputs.m_Seeds.m_nFirst, MAX_SEED));
    const json& part = source.at("shard");
    shard.m_nCount = static_cast<std::int32_t>(IntegerIn(part, "count", 1, INT32_MAX));
    shard.m_nIndex = static_cast<std::int32_t>(IntegerIn(part, "index", 1, shard.m_nCount));
}

// The study a sweep would run from these inputs, or CLabValueError: the
// sweep refuses it before any experiment.
std::vector<CParameterValues> SettingValues(const CStudyInputs& inputs) {
    const CParameterValues base = SharedParametersFromJson(inputs.m_Parameters, {});
    const std::vector<std::string> refused = RefusedSettings(base, inputs.m_Varied);
    if (!refused.empty())
        throw CLabValueError(refused.front());
    if (const std::string why = CheckExperimentCount(inputs.m_Varied, inputs.m_Seeds); !why.empty())
        throw CLabValueError(why);
    std::vector<CParameterValues> values;
    for (const CSetting& setting : StudySettings(inputs.m_Varied))
        values.push_back(ApplySetting(base, inputs.m_Varied, setting));
    return values;
}

// A sweep of seeds alone: the figures over all runs of all seeds.
json SeedsFiguresJson(const CStudyResults& summary) {
    json result = StatisticsJson(CombinedTable(SeedResults(summary)));
    // Each run's record is in its seed's entry.
    result.erase("per_run");
    return result;
}

// A study: the success rate over all runs, "vary", "least_effort", "per_setting"
// and "pairwise".
json SettingsFiguresJson(const CStudyResults& summary) {
    const std::vector<CSettingOutcome> outcomes = Outcomes(summary);
    // Over settings of different populations and generations there is no one effort.
    json result = FiguresJson(Overall(outcomes));
    result.erase("effort");
    result.erase("generations_of_successes");
    result["vary"] = VaryJson(summary.m_Inputs.m_Varied);
    result["least_effort"] = nullptr;
    if (const CSettingOutcome* least = LeastEffort(outcomes))
        result["least_effort"] = {{"name", least->m_Name},
                                  {"individuals", least->m_Statistics.m_Effort->m_nIndividuals},
                                  {"generation", least->m_Statistics.m_Effort->m_nGeneration}};
    const std::vector<std::optional<CComparison>> comparisons = ComparedWithBest(outcomes);
    json perSetting = json::array();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const CSettingOutcome& setting = outcomes[i];
        json entry = StatisticsJson(setting.m_Table);
        entry["compared_with_best"] = nullptr;
        if (const auto& comparison = comparisons[i])
            entry["compared_with_best"] = {{"setting", comparison->m_Best},
                                           {"p_value", comparison->m_P},
                                           {"p_holm", comparison->m_PHolm}};
        // Each run's record is in its seed's entry.
        entry.erase("per_run");
        entry["setting"] = SettingJson(summary.m_Inputs.m_Varied, setting.m_Setting);
        entry["name"] = setting.m_Name;
        entry["seeds"] = setting.m_nSeeds;
        perSetting.push_back(std::move(entry));
    }
    result["per_setting"] = std::move(perSetting);
    json pairwise = json::array();
    for (const CPairComparison& pair : PairwiseComparisons(outcomes))
        pairwise.push_back({{"a", outcomes[pair.m_nA].m_Name},
                            {"b", outcomes[pair.m_nB].m_Name},
                            {"p_value", pair.m_P},
                            {"p_holm", pair.m_PHolm}});
    result["pairwise"] = std::move(pairwise);
    return result;
}
} // namespace

json SummaryJson(const CStudyResults& summary) {
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    json result = varied.empty() ? SeedsFiguresJson(summary) : SettingsFiguresJson(summary);
    AddInputsJson(result, summary.m_Inputs, summary.m_Shard);
    const std::vector<CSetting> settings = StudySettings(varied);
    json perSeed = json::array();
    for (const CStudyResult& entry : summary.m_Results) {
        json seed = SeedResultJson(entry.m_Seed);
        // The one setting of a sweep of seeds alone has no values to name.
        if (!varied.empty())
            seed["setting"] = SettingJson(varied, settings[entry.m_nSetting]);
        perSeed.push_back(std::move(seed));
    }
    result["per_seed"] = std::move(perSeed);
    return result;
}

std::optional<CStudyResults> SummaryFromJson(const json& source, std::string& error) {
    try {
        CStudyResults summary;
        ReadInputsJson(source, summary.m_Inputs, summary.m_Shard);
        std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
        // A sweep of seeds alone varies nothing; a study names what it varies.
        if (const auto vary = source.find("vary"); vary != source.end()) {
            std::optional<std::vector<CVaried>> lists = VaryFromJson(ArrayIn(source, "vary"));
            if (!lists || lists->empty())
                throw CLabValueError(Tr("„vary“ ist keine Liste der Werte einer Studie"));
            varied = std::move(*lists);
        }
        const std::vector<CParameterValues> settings = SettingValues(summary.m_Inputs);
        const CSeedRange& seeds = summary.m_Inputs.m_Seeds;
        const CSlice slice = ShardSlice(settings.size() * seeds.Count(), summary.m_Shard);
        std::size_t next = slice.m_nBegin;
        for (const json& entry : ArrayIn(source, "per_seed")) {
            const std::optional<std::size_t> setting =
                varied.empty() ? std::optional<std::size_t>(0)
                               : SettingIndex(varied, entry.at("setting"));
            if (!setting)
                throw CLabValueError(Tr("„setting“ ist keine Einstellung der Studie"));
            CSeedResult seed = SeedResultFromJson(entry);
            if (!TableOfParameters(seed.m_Table, settings[*setting]))
                throw CLabValueError(Tr("ein Eintrag in „per_seed“ passt nicht zu den Parametern"));
            // Each experiment of the shard's work once, in the order of the work.
            if (seed.m_nSeed < seeds.m_nFirst || seed.m_nSeed > seeds.m_nLast)
                throw CLabValueError(Tr("eine Saat in „per_seed“ liegt außerhalb von „seeds“"));
            const std::size_t item =
                *setting * seeds.Count() + static_cast<std::size_t>(seed.m_nSeed - seeds.m_nFirst);
            if (item < next || item >= slice.m_nEnd)
                throw CLabValueError(
                    Tr("„per_seed“ hält nicht die Arbeit des Abschnitts der Reihe nach"));
            next = item + 1;
            summary.m_Results.push_back({*setting, std::move(seed)});
        }
        CheckAsWritten(source, SummaryJson(summary));
        return summary;
    } catch (const json::exception&) {
        error = Tr("keine Zusammenfassung eines Sweeps");
    } catch (const CLabValueError& wrong) {
        error = std::string(Tr("keine Zusammenfassung eines Sweeps: ")) + wrong.what();
    }
    return std::nullopt;
}

bool ParseSummary(std::string_view bytes, CStudyResults& summary, CReadError& error) {
    std::string why;
    std::optional<json> source = ParseLabJson(bytes, why);
    std::optional<CStudyResults> read;
    if (source)
        read = SummaryFromJson(*source, why);
    else
        why = Tr("keine Zusammenfassung eines Sweeps") + (why.empty() ? "" : ": " + why);
    if (!read) {
        error = CReadError{0, why};
        return false;
    }
    summary = std::move(*read);
    return true;
}
