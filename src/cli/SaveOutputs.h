#pragma once
#include <string>

#include "lab/run/StudyRun.h"

// Names what stops a sweep or a merge on standard error; results of other
// inputs with the option that replaces them.
void ReportStudyFault(const CStudyFault& fault);

// Makes the directory with its missing parents; false after naming it.
bool MakeOutputDirectory(const std::string& dir);

// What a sweep, a study and a merge end with: their files (StudyOutputs) in
// dir, then the summary on standard output. False after naming on standard
// error what could not be written.
bool SaveStudyOutputs(const std::string& dir, const CStudyResults& summary);
