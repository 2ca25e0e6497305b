#pragma once
#include <string>

#include "lab/study/StudyResults.h"

// Standard output. A sweep of seeds alone: a line per seed (successful runs,
// median generations of the successes), then the figures over all runs of
// all seeds. A study: the table of its settings, then the success rate over
// all, the setting of least effort and the repeated runs. A shard of either:
// which one it is and how many experiments it holds, for merge gives the figures.
std::string SummaryText(const CStudyResults& summary);
// summary.csv in long form: a row per setting and seed, a column per varied
// parameter, then the seed, runs, successes, rate, median generations,
// effort and its generation, repeated runs and runs past the period, and
// the effort's interval.
std::string SummaryCsv(const CStudyResults& summary);
// A study's settings.csv: a row per setting with its values, runs,
// successes, rate and its interval, median generations, effort, its interval
// and generation, and the test against the best setting (empty for the best).
std::string SettingsCsv(const CStudyResults& summary);
