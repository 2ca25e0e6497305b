#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"
#include "platform/Translation.h"

// The effort picture: P(M, i) on the left axis and I(M, i, z) on the right,
// over the generations, with the minimum marked and labelled; SVG that a
// browser shows as it is. The labels in words: German as written for the
// file, through Tr for the window.
std::string EffortSvg(const std::vector<CEffortPoint>& curve, const std::optional<CEffort>& minimum,
                      CWording words = AsWritten);

// The same numbers, a row per generation, the individuals empty while no run
// is solved.
std::string EffortCsv(const std::vector<CEffortPoint>& curve);
