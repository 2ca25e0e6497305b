#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"
#include "lab/pictures/TwoAxes.h"
#include "platform/Translation.h"

// The effort picture: P(M, i) on the left axis and I(M, i, z) on the right,
// over the generations, with the minimum marked and labelled; SVG that a
// browser shows as it is. The labels in words: German as written for the
// file, through Tr for the window.
std::string EffortSvg(const std::vector<CEffortPoint>& curve, const std::optional<CEffort>& minimum,
                      CWording words = AsWritten);
// The same with the right axis's scale given, as for all settings of a study.
std::string EffortSvg(const std::vector<CEffortPoint>& curve, const std::optional<CEffort>& minimum,
                      EAxisScale scale, CWording words = AsWritten);

// The least and the most individuals of the curves, the scale an axis over
// all of them takes; linear where none has individuals.
EAxisScale EffortScale(const std::vector<std::vector<CEffortPoint>>& curves);

// The same numbers, a row per generation, the individuals empty while no run
// is solved.
std::string EffortCsv(const std::vector<CEffortPoint>& curve);
