#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lab/study/StudyOutcomes.h"

// Two settings' success rates: Fisher's exact test, two-sided, and Holm's
// adjustment of it over all pairs of the study.
struct CPairComparison {
    std::size_t m_nA = 0;
    std::size_t m_nB = 0;
    double m_P = 1;
    double m_PHolm = 1;
};
// A setting's success rate against the best setting's: their pair's values.
struct CComparison {
    std::string m_Best;
    double m_P = 1;
    double m_PHolm = 1;
};
// Worse where Holm's p is below this.
constexpr double COMPARISON_LEVEL = 0.05;
// Whether the table calls the setting worse than the best.
bool Worse(const CComparison& comparison);

// The highest success rate; among equal rates the least effort (one without
// counts as the most), then the first. None without settings or where no
// setting succeeded, since then none is better than another.
const CSettingOutcome* BestSetting(const std::vector<CSettingOutcome>& outcomes);
// Every pair of settings, a before b in the settings' order, the pairs in
// the order (0, 1), (0, 2), …, (1, 2), …. Holm's adjustment runs over all of
// them, so that the chance of any false "schlechter" stays at the level
// though the best is chosen from the same runs.
std::vector<CPairComparison> PairwiseComparisons(const std::vector<CSettingOutcome>& outcomes);
// Each setting in order compared with the best; none for the best itself and
// for every setting where there is no best.
std::vector<std::optional<CComparison>>
ComparedWithBest(const std::vector<CSettingOutcome>& outcomes);
