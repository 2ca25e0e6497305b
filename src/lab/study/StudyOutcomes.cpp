#include "lab/study/StudyOutcomes.h"

std::vector<CSettingOutcome> Outcomes(const CStudyResults& summary) {
    const std::vector<CSetting> settings = StudySettings(summary.m_Inputs.m_Varied);
    std::vector<CSettingOutcome> outcomes;
    for (const CSettingResults& results : ResultsBySetting(summary)) {
        const CSetting& setting = settings[results.m_nSetting];
        const CRunTable table = CombinedTable(results.m_Seeds);
        outcomes.push_back({SettingName(summary.m_Inputs.m_Varied, setting), setting,
                            results.m_Seeds.size(), table, ComputeStatistics(table)});
    }
    return outcomes;
}

const CSettingOutcome* LeastEffort(const std::vector<CSettingOutcome>& outcomes) {
    const CSettingOutcome* least = nullptr;
    for (const CSettingOutcome& setting : outcomes)
        if (LessEffort(setting.m_Statistics, least ? &least->m_Statistics : nullptr))
            least = &setting;
    return least;
}

bool LessEffort(const CExperimentStatistics& setting, const CExperimentStatistics* least) {
    return setting.m_Effort && (!least || !least->m_Effort ||
                                setting.m_Effort->m_nIndividuals < least->m_Effort->m_nIndividuals);
}

CExperimentStatistics Overall(const std::vector<CSettingOutcome>& outcomes) {
    CExperimentStatistics all;
    for (const CSettingOutcome& outcome : outcomes) {
        const CExperimentStatistics& setting = outcome.m_Statistics;
        all.m_nRuns += setting.m_nRuns;
        all.m_nSuccessfulRuns += setting.m_nSuccessfulRuns;
        all.m_nRepeatedRuns += setting.m_nRepeatedRuns;
        all.m_nRunsPastPeriod += setting.m_nRunsPastPeriod;
    }
    if (all.m_nRuns > 0)
        all.m_SuccessRate = static_cast<double>(all.m_nSuccessfulRuns) / all.m_nRuns;
    all.m_SuccessRateWilson95 = WilsonInterval(all.m_nSuccessfulRuns, all.m_nRuns, WILSON_Z);
    return all;
}
