#pragma once
#include <string>
#include <vector>

#include "lab/ExperimentStatistics.h"

// One setting of a study with the figures over all runs of all its seeds.
struct CStudyRow {
    std::string m_Name;
    CExperimentStatistics m_Statistics;
};

// Standard output's table of a study: a header, then a line per setting with
// its runs, successful runs, success rate and its 95 % Wilson interval, the
// median generations of the successes, the effort and the generation of its
// minimum, and the repeated runs; "–" where no success gives a figure. The
// columns depend on nothing but the rows.
std::string StudyTable(const std::vector<CStudyRow>& rows);
