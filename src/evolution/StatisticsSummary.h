#pragma once
#include <string>
#include <vector>

#include "evolution/ExperimentStatistics.h"

// The German summary lines of an experiment's figures, "–" for what no
// success gives; the lines on repeated runs only where there are any.
std::vector<std::string> StatisticsSummaryLines(const CExperimentStatistics& statistics);
