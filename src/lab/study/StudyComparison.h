#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lab/study/StudyOutcomes.h"

// A setting's success rate against the best setting's.
struct CComparison {
    std::string m_Best;
    // Fisher's exact test, two-sided, and Holm's adjustment of it.
    double m_P = 1;
    double m_PHolm = 1;
};
// Worse where Holm's p is below this.
constexpr double COMPARISON_LEVEL = 0.05;

// The highest success rate; among equal rates the least effort (one without
// counts as the most), then the first. None without settings.
const CSettingOutcome* BestSetting(const std::vector<CSettingOutcome>& outcomes);
// Each setting in order compared with the best, Holm's adjustment over all
// but the best, which has none.
std::vector<std::optional<CComparison>>
ComparedWithBest(const std::vector<CSettingOutcome>& outcomes);
