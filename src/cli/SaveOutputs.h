#pragma once
#include <string>

#include "lab/study/StudySummary.h"

// Makes the directory with its missing parents; false after naming it.
bool MakeOutputDirectory(const std::string& dir);

// What a sweep, a study and a merge end with: their files (SweepOutputs) in
// dir, then the summary on standard output. False after naming on standard
// error what could not be written.
bool SaveSweepOutputs(const std::string& dir, const CStudySummary& summary);
