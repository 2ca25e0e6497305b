#include "lab/files/SummaryText.h"

#include <nlohmann/json.hpp>

#include "lab/figures/FewRunsMark.h"
#include "lab/figures/StatisticsSummary.h"
#include "lab/files/StudyTable.h"
#include "lab/files/TextColumns.h"
#include "lab/study/StatisticsJson.h"
#include "lab/study/StudyOutcomes.h"
#include "platform/Translation.h"

namespace {
const char* const NONE = "–";

// The shortest text that reads back as the same number, as in the JSON.
std::string Number(double value) {
    return nlohmann::json(value).dump();
}

// The varied parameters' names as the first CSV columns.
std::string VariedHeader(const std::vector<CVaried>& varied) {
    std::string header;
    for (const CVaried& parameter : varied)
        header += std::string(parameter.m_pParameter->m_Name) + ',';
    return header;
}

// A setting's values in those columns.
std::string VariedFields(const std::vector<CVaried>& varied, const CSetting& setting) {
    std::string fields;
    for (std::size_t i = 0; i < varied.size(); ++i)
        fields += VariedValueText(*varied[i].m_pParameter, setting[i]) + ',';
    return fields;
}

// A line per seed, then the figures over all runs of all seeds.
std::string SeedsText(const CStudyResults& summary) {
    std::string text = Tr("Saat    Erfolge  Median der Generationen\n");
    for (const CStudyResult& result : summary.m_Results) {
        const CExperimentStatistics statistics = ComputeStatistics(result.m_Seed.m_Table);
        const auto& spread = statistics.m_GenerationsOfSuccesses;
        text += SeedName(result.m_Seed.m_nSeed) +
                PadLeft(std::to_string(statistics.m_nSuccessfulRuns), 6) + Tr(" von ") +
                std::to_string(statistics.m_nRuns) + "  " +
                PadLeft(spread ? GermanDecimal(spread->m_Median, DecimalMark()) : NONE, 6) + '\n';
    }
    return text + '\n' +
           AllSeedsText(summary.m_Results.size(), CombinedTable(SeedResults(summary)));
}

// The table of the settings, then the figures over all of them.
std::string SettingsText(const CStudyResults& summary) {
    const std::vector<CSettingOutcome> outcomes = Outcomes(summary);
    std::string text = StudyTable(StudyRows(outcomes));
    const CExperimentStatistics overall = Overall(outcomes);
    text += Tr("\nÜber alle ") + std::to_string(summary.m_Results.size()) + Tr(" Experimente (") +
            std::to_string(outcomes.size()) + Tr(" Einstellungen, ") +
            std::to_string(overall.m_nRuns) + Tr(" Läufe):\n") + SuccessRateLine(overall) + '\n';
    text += Tr("Geringster Rechenaufwand: ");
    if (const CSettingOutcome* least = LeastEffort(outcomes))
        text += FewRunsMarked(std::to_string(least->m_Statistics.m_Effort->m_nIndividuals),
                              least->m_Statistics) +
                Tr(" Individuen (Generation ") +
                std::to_string(least->m_Statistics.m_Effort->m_nGeneration) + Tr(") bei ") +
                least->m_Name + '\n';
    else
        text += "–\n";
    for (const std::string& line : RepeatedRunsLines(overall))
        text += line + '\n';
    return text;
}

// A shard's figures would pass for the whole, or a setting's where the
// shard holds part of it.
std::string ShardText(const CStudyResults& summary) {
    const std::size_t all =
        StudySettings(summary.m_Inputs.m_Varied).size() * summary.m_Inputs.m_Seeds.Count();
    return Tr("Abschnitt ") + std::to_string(summary.m_Shard.m_nIndex) + Tr(" von ") +
           std::to_string(summary.m_Shard.m_nCount) + ": " +
           std::to_string(summary.m_Results.size()) + Tr(" von ") + std::to_string(all) +
           Tr(" Experimenten.\nDie Kennzahlen gibt zorbel-cli merge über alle Abschnitte.\n");
}

// The figures of summary.csv's rows and of settings.csv's, in their columns' order.
constexpr const char* SEED_COLUMNS[] = {"runs",
                                        "successful_runs",
                                        "success_rate",
                                        "median_generations",
                                        "effort_individuals",
                                        "effort_generation",
                                        "repeated_runs",
                                        "runs_past_period",
                                        "effort_interval95_low",
                                        "effort_interval95_high"};
constexpr const char* SETTING_COLUMNS[] = {"runs",
                                           "successful_runs",
                                           "success_rate",
                                           "success_rate_low",
                                           "success_rate_high",
                                           "median_generations",
                                           "effort_individuals",
                                           "effort_interval95_low",
                                           "effort_interval95_high",
                                           "effort_generation"};

template <std::size_t N> std::string Header(const char* const (&columns)[N]) {
    std::string header;
    for (const char* column : columns)
        header += std::string(column) + ',';
    return header;
}

template <std::size_t N>
std::string Fields(const char* const (&columns)[N], const CExperimentStatistics& statistics) {
    std::string fields;
    for (const char* column : columns)
        fields += FigureFileText(*FindFigureValue(column), statistics) + ',';
    return fields;
}

std::string SeedCsvFields(const CSeedResult& seed) {
    std::string fields =
        std::to_string(seed.m_nSeed) + ',' + Fields(SEED_COLUMNS, ComputeStatistics(seed.m_Table));
    fields.pop_back();
    return fields;
}
} // namespace

std::string SummaryText(const CStudyResults& summary) {
    if (summary.m_Shard.m_nCount > 1)
        return ShardText(summary);
    return summary.m_Inputs.m_Varied.empty() ? SeedsText(summary) : SettingsText(summary);
}

std::string SettingsCsv(const CStudyResults& summary) {
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    std::string csv = VariedHeader(varied);
    csv += Header(SETTING_COLUMNS) + "p_value,p_holm\n";
    const std::vector<CSettingOutcome> outcomes = Outcomes(summary);
    const std::vector<std::optional<CComparison>> comparisons = ComparedWithBest(outcomes);
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        const auto& comparison = comparisons[k];
        csv += VariedFields(varied, outcomes[k].m_Setting) +
               Fields(SETTING_COLUMNS, outcomes[k].m_Statistics) +
               (comparison ? Number(comparison->m_P) : "") + ',' +
               (comparison ? Number(comparison->m_PHolm) : "") + '\n';
    }
    return csv;
}

std::string SummaryCsv(const CStudyResults& summary) {
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    std::string csv = VariedHeader(varied);
    std::string columns = "seed," + Header(SEED_COLUMNS);
    columns.back() = '\n';
    csv += columns;
    const std::vector<CSetting> settings = StudySettings(varied);
    for (const CStudyResult& result : summary.m_Results) {
        csv +=
            VariedFields(varied, settings[result.m_nSetting]) + SeedCsvFields(result.m_Seed) + '\n';
    }
    return csv;
}
