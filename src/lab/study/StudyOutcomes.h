#pragma once
#include <string>
#include <vector>

#include "lab/study/StudyResults.h"
#include "lab/study/StudySettings.h"

// A setting a study's summary holds, with all runs of its seeds and their figures.
struct CSettingOutcome {
    std::string m_Name;
    CSetting m_Setting;
    std::size_t m_nSeeds = 0;
    CRunTable m_Table;
    CExperimentStatistics m_Statistics;
};

// The settings the summary holds, in order.
std::vector<CSettingOutcome> Outcomes(const CStudyResults& summary);
// The first setting of the fewest individuals; none without a success.
const CSettingOutcome* LeastEffort(const std::vector<CSettingOutcome>& outcomes);
// Whether the setting has an effort and least (if any) none or a larger one:
// settings taken in order, it becomes the least so far.
bool LessEffort(const CExperimentStatistics& setting, const CExperimentStatistics* least);
// Over all runs of all settings; repeats count within a setting only, as
// the same start with other parameters runs differently. No generations of
// successes and no effort: settings of different populations share none.
CExperimentStatistics Overall(const std::vector<CSettingOutcome>& outcomes);
