#include "lab/study/StudyComparison.h"

#include "lab/study/SignificanceTests.h"
#include "lab/study/StudyOutcomes.h"

namespace {
// Compared as whole numbers, so that 1 of 3 and 2 of 6 tie exactly.
bool HigherRate(const CExperimentStatistics& a, const CExperimentStatistics& b) {
    return a.m_nSuccessfulRuns * b.m_nRuns > b.m_nSuccessfulRuns * a.m_nRuns;
}
} // namespace

const CSettingOutcome* BestSetting(const std::vector<CSettingOutcome>& outcomes) {
    const CSettingOutcome* best = nullptr;
    for (const CSettingOutcome& setting : outcomes) {
        const CExperimentStatistics& s = setting.m_Statistics;
        if (!best || HigherRate(s, best->m_Statistics) ||
            (!HigherRate(best->m_Statistics, s) && LessEffort(s, &best->m_Statistics)))
            best = &setting;
    }
    return best;
}

std::vector<std::optional<CComparison>>
ComparedWithBest(const std::vector<CSettingOutcome>& outcomes) {
    std::vector<std::optional<CComparison>> comparisons(outcomes.size());
    const CSettingOutcome* best = BestSetting(outcomes);
    if (!best)
        return comparisons;
    std::vector<double> pValues;
    for (const CSettingOutcome& setting : outcomes)
        if (&setting != best)
            pValues.push_back(FisherExactTwoSided(
                setting.m_Statistics.m_nSuccessfulRuns, setting.m_Statistics.m_nRuns,
                best->m_Statistics.m_nSuccessfulRuns, best->m_Statistics.m_nRuns));
    const std::vector<double> adjusted = HolmAdjusted(pValues);
    std::size_t k = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        if (&outcomes[i] != best) {
            comparisons[i] = CComparison{best->m_Name, pValues[k], adjusted[k]};
            ++k;
        }
    return comparisons;
}
