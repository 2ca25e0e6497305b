#include "lab/StudySummary.h"

#include "lab/StatisticsSummary.h"
#include "lab/StudyOutcomes.h"
#include "lab/StudyTable.h"

CStudySummary StudyOfSweep(const CSweepSummary& sweep) {
    CStudySummary study{{sweep.m_Inputs, {}}, sweep.m_Shard, {}};
    for (const CSeedResult& seed : sweep.m_Seeds)
        study.m_Results.push_back({0, seed});
    return study;
}

CSweepSummary SweepOfStudy(const CStudySummary& study) {
    CSweepSummary sweep{study.m_Inputs.m_Sweep, study.m_Shard, {}};
    for (const CStudyResult& result : study.m_Results)
        sweep.m_Seeds.push_back(result.m_Seed);
    return sweep;
}

std::vector<CSettingResults> ResultsBySetting(const CStudySummary& summary) {
    std::vector<CSettingResults> settings;
    for (const CStudyResult& result : summary.m_Results) {
        if (settings.empty() || settings.back().m_nSetting != result.m_nSetting)
            settings.push_back({result.m_nSetting, {}});
        settings.back().m_Seeds.push_back(result.m_Seed);
    }
    return settings;
}

CSettingFigures StudyFigures(const CStudySummary& summary) {
    CSettingFigures figures(StudySettings(summary.m_Inputs.m_Varied).size());
    for (const CSettingResults& results : ResultsBySetting(summary))
        figures[results.m_nSetting] = ComputeStatistics(CombinedTable(results.m_Seeds));
    return figures;
}

std::string StudySummaryText(const CStudySummary& summary) {
    const std::vector<CSettingOutcome> outcomes = Outcomes(summary);
    std::vector<CStudyRow> rows;
    for (const CSettingOutcome& setting : outcomes)
        rows.push_back({setting.m_Name, setting.m_Statistics});
    std::string text = StudyTable(rows);
    const CExperimentStatistics overall = Overall(outcomes);
    text += "\nÜber alle " + std::to_string(summary.m_Results.size()) + " Experimente (" +
            std::to_string(outcomes.size()) + " Einstellungen, " + std::to_string(overall.m_nRuns) +
            " Läufe):\n" + SuccessRateLine(overall) + '\n';
    text += "Geringster Rechenaufwand: ";
    if (const CSettingOutcome* least = LeastEffort(outcomes))
        text += std::to_string(least->m_Statistics.m_Effort->m_nIndividuals) +
                " Individuen (Generation " +
                std::to_string(least->m_Statistics.m_Effort->m_nGeneration) + ") bei " +
                least->m_Name + '\n';
    else
        text += "–\n";
    for (const std::string& line : RepeatedRunsLines(overall))
        text += line + '\n';
    return text;
}

std::string StudySummaryCsv(const CStudySummary& summary) {
    const std::vector<CVaried>& varied = summary.m_Inputs.m_Varied;
    std::string csv;
    for (const CVaried& parameter : varied)
        csv += std::string(parameter.m_pParameter->m_Name) + ',';
    csv += std::string(SEED_CSV_COLUMNS) + '\n';
    const std::vector<CSetting> settings = StudySettings(varied);
    for (const CStudyResult& result : summary.m_Results) {
        for (std::size_t i = 0; i < varied.size(); ++i)
            csv += VariedValueText(*varied[i].m_pParameter, settings[result.m_nSetting][i]) + ',';
        csv += SeedCsvFields(result.m_Seed) + '\n';
    }
    return csv;
}
