#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lab/ExperimentStatistics.h"

// The effort picture: P(M, i) on the left axis and I(M, i, z) on the right,
// over the generations, with the minimum marked and labelled; SVG that a
// browser shows as it is.
std::string EffortSvg(const std::vector<CEffortPoint>& curve,
                      const std::optional<CEffort>& minimum);

// The same numbers, a row per generation, the individuals empty while no run
// is solved.
std::string EffortCsv(const std::vector<CEffortPoint>& curve);
