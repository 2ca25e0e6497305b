#include "lab/study/StudyComparison.h"

#include "lab/study/SignificanceTests.h"
#include "lab/study/StudyOutcomes.h"

namespace {
// Compared as whole numbers, so that 1 of 3 and 2 of 6 tie exactly.
bool HigherRate(const CExperimentStatistics& a, const CExperimentStatistics& b) {
    return a.m_nSuccessfulRuns * b.m_nRuns > b.m_nSuccessfulRuns * a.m_nRuns;
}
} // namespace

bool Worse(const CComparison& comparison) {
    return comparison.m_PHolm < COMPARISON_LEVEL;
}

const CSettingOutcome* BestSetting(const std::vector<CSettingOutcome>& outcomes) {
    const CSettingOutcome* best = nullptr;
    for (const CSettingOutcome& setting : outcomes) {
        const CExperimentStatistics& s = setting.m_Statistics;
        if (!best || HigherRate(s, best->m_Statistics) ||
            (!HigherRate(best->m_Statistics, s) && LessEffort(s, &best->m_Statistics)))
            best = &setting;
    }
    return best && best->m_Statistics.m_nSuccessfulRuns > 0 ? best : nullptr;
}

std::vector<CPairComparison> PairwiseComparisons(const std::vector<CSettingOutcome>& outcomes) {
    std::vector<CPairComparison> pairs;
    std::vector<double> pValues;
    for (std::size_t a = 0; a < outcomes.size(); ++a)
        for (std::size_t b = a + 1; b < outcomes.size(); ++b) {
            const CExperimentStatistics& first = outcomes[a].m_Statistics;
            const CExperimentStatistics& second = outcomes[b].m_Statistics;
            pValues.push_back(FisherExactTwoSided(first.m_nSuccessfulRuns, first.m_nRuns,
                                                  second.m_nSuccessfulRuns, second.m_nRuns));
            pairs.push_back({a, b, pValues.back(), 1});
        }
    const std::vector<double> adjusted = HolmAdjusted(pValues);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        pairs[k].m_PHolm = adjusted[k];
    return pairs;
}

std::vector<std::optional<CComparison>>
ComparedWithBest(const std::vector<CSettingOutcome>& outcomes) {
    std::vector<std::optional<CComparison>> comparisons(outcomes.size());
    const CSettingOutcome* best = BestSetting(outcomes);
    if (!best)
        return comparisons;
    const auto b = static_cast<std::size_t>(best - outcomes.data());
    for (const CPairComparison& pair : PairwiseComparisons(outcomes))
        if (pair.m_nA == b || pair.m_nB == b)
            comparisons[pair.m_nA == b ? pair.m_nB : pair.m_nA] =
                CComparison{best->m_Name, pair.m_P, pair.m_PHolm};
    return comparisons;
}
