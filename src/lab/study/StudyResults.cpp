#include "lab/study/StudyResults.h"

#include "lab/study/StudySettings.h"

std::vector<CSeedResult> SeedResults(const CStudyResults& summary) {
    std::vector<CSeedResult> seeds;
    for (const CStudyResult& result : summary.m_Results)
        seeds.push_back(result.m_Seed);
    return seeds;
}

std::vector<CSettingResults> ResultsBySetting(const CStudyResults& summary) {
    std::vector<CSettingResults> settings;
    for (const CStudyResult& result : summary.m_Results) {
        if (settings.empty() || settings.back().m_nSetting != result.m_nSetting)
            settings.push_back({result.m_nSetting, {}});
        settings.back().m_Seeds.push_back(result.m_Seed);
    }
    return settings;
}

CSettingFigures StudyFigures(const CStudyResults& summary) {
    CSettingFigures figures(StudySettings(summary.m_Inputs.m_Varied).size());
    for (const CSettingResults& results : ResultsBySetting(summary))
        figures[results.m_nSetting] = ComputeStatistics(CombinedTable(results.m_Seeds));
    return figures;
}
