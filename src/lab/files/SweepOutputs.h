#pragma once
#include <string>
#include <vector>

#include "evolution/Documentation.h"
#include "lab/study/StudySummary.h"

// One file of a sweep's results: its name in the sweep's directory and its bytes.
struct COutputFile {
    std::string m_Name;
    std::string m_Bytes;
};

// effort.svg and effort.csv of a run table, their names after the prefix
// ("NAME/" for a setting's directory).
std::vector<COutputFile> EffortOutputs(const CRunTable& table, const std::string& prefix = "");

// What a sweep, a study and their merge write into their directory, in the
// order written: summary.json and summary.csv, then for a sweep of seeds
// alone effort.svg and effort.csv; for a study settings.csv, for one or two
// varied parameters study.svg, and effort.svg and effort.csv in each
// setting's directory ("NAME/effort.svg").
std::vector<COutputFile> SweepOutputs(const CStudySummary& summary);

// Saves each file, whole, under its name in dir, which exists; the ones that
// could not be written, in order, with why.
std::vector<CDocuFailure> SaveOutputFiles(const std::string& dir,
                                          const std::vector<COutputFile>& files);
