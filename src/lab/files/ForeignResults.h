#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/study/StudyResults.h"

// Results of other inputs than the ones a sweep, a study or a merge is about
// to write into a folder, found before anything is written there, so that
// none is replaced unless asked.
struct CForeignResults {
    std::string m_Folder;
    // The file that holds them, as the folder names it: "seed-0001/result.json".
    std::string m_File;
    // What differs, in German: "Parameter mutation_rate_percent, Saaten".
    std::string m_Differences;
};

// "out: Ergebnisse anderer Eingaben in summary.json (Saaten)", as both
// front ends show it.
std::string ForeignText(const CForeignResults& foreign);

// The words joined with ", ".
std::string ListOfDifferences(const std::vector<std::string>& words);

// The inputs that differ between two sets an experiment or a study shares:
// the program's version, the trail, the start genome and each parameter
// (their JSON forms, as the results keep them).
std::vector<std::string> SharedDifferences(const CStudyInputs& found, const CStudyInputs& wanted);
// Those, the seeds and the varied values of two studies, and their shards,
// listed; empty when they are the same study.
std::string StudyDifferences(const CStudyResults& found, const CStudyInputs& wanted,
                             const CShard& shard);

// The folder's summary.json unless there is none or it sums up this study
// with these inputs and this shard.
std::optional<CForeignResults> ForeignSummary(const std::string& folder, const CStudyInputs& inputs,
                                              const CShard& shard);
