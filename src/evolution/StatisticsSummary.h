#pragma once
#include <string>
#include <vector>

#include "evolution/ExperimentStatistics.h"

// One decimal with a comma, none where it is zero: "30", "10,8".
std::string GermanDecimal(double value);

// The German summary lines of an experiment's figures, "–" for what no
// success gives; the lines on repeated runs only where there are any.
std::vector<std::string> StatisticsSummaryLines(const CExperimentStatistics& statistics);
