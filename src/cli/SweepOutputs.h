#pragma once
#include <string>

#include "lab/StudySummary.h"
#include "lab/SweepSummary.h"

// Makes the directory with its missing parents; false after naming it.
bool MakeOutputDirectory(const std::string& dir);

// What a sweep and a merge both end with: summary.json, summary.csv,
// effort.svg and effort.csv in dir, and the summary on standard output.
// False after naming on standard error what could not be written.
bool WriteSweepOutputs(const std::string& dir, const CSweepSummary& summary);

// What a study and its merge end with: summary.json, summary.csv and, for one
// or two varied parameters, study.svg in dir, and the table on standard
// output; for a study that varies nothing, what a sweep ends with.
bool WriteStudyOutputs(const std::string& dir, const CStudySummary& summary);
