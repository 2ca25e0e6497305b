#pragma once
#include <string>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"
#include "lab/study/StudyComparison.h"
#include "lab/study/StudyOutcomes.h"

// One setting of a study with the figures over all runs of all its seeds and
// its comparison with the best setting, none for the best itself and where no
// setting succeeded.
struct CStudyRow {
    std::string m_Name;
    CExperimentStatistics m_Statistics;
    std::optional<CComparison> m_ComparedWithBest;
    bool m_bBest = false;
};

// Standard output's table of a study: a header, then a line per setting with
// its runs, successful runs, success rate and its 95 % Wilson interval, the
// median generations of the successes, the effort and the generation of its
// minimum with its interval, the repeated runs and whether the success rate is
// worse than the best setting's; "–" where no success gives a figure. An
// effort of few runs is marked, and a line under the table says what the mark
// means. The columns depend on nothing but the rows.
std::string StudyTable(const std::vector<CStudyRow>& rows);
// Whether any row's effort rests on few runs.
bool AnyFewRuns(const std::vector<CStudyRow>& rows);

// A row per setting, compared with the best one.
std::vector<CStudyRow> StudyRows(const std::vector<CSettingOutcome>& outcomes);
// The table's column titles after the setting's (in the program's language), and a
// row's cells under them.
std::vector<std::string> StudyColumnTitles();
std::vector<std::string> StudyCells(const CStudyRow& row);
