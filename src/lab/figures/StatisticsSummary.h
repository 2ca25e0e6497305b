#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "lab/figures/ExperimentStatistics.h"

// One decimal with a comma, none where it is zero: "30", "10,8". The terminal
// passes the decimal mark of its language; files keep the comma.
std::string GermanDecimal(double value, char mark = ',');
// A fraction as a percentage of that kind: "10,8 %"; one that is not 0 takes
// the decimals (up to six) that keep it from showing as 0: "0,04 %".
std::string GermanPercent(double fraction, char mark = ',');

// A p value as the tables show it: "p = 0,003", "p < 0,001", with the
// decimals that keep it on its side of level ("p = 0,0496" at 0,05).
std::string GermanPValue(double p, double level, char mark = ',');

// The German summary lines of an experiment's figures, "–" for what no
// success gives; the lines on repeated runs only where there are any. An
// effort of few runs says that it is unreliable.
std::vector<std::string> StatisticsSummaryLines(const CExperimentStatistics& statistics);
// Its first line, "Erfolgsrate: 30 % (3 von 10, 95 %-Intervall 10,8 % … 60,3 %)",
// and its last ones, on repeated runs.
std::string SuccessRateLine(const CExperimentStatistics& statistics);
std::vector<std::string> RepeatedRunsLines(const CExperimentStatistics& statistics);
// "Über alle 4 Saaten (40 Läufe):" and the summary lines over all those runs,
// a line each.
std::string AllSeedsText(std::size_t seeds, const CRunTable& combined);
// What zorbel-cli evolve prints at the end: the successful runs, each run's
// generations and the summary lines.
std::string ExperimentFiguresText(const CRunTable& table, const CExperimentStatistics& statistics);
