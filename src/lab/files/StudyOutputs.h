#pragma once
#include <optional>
#include <string>
#include <vector>

#include "evolution/Documentation.h"
#include "lab/pictures/TwoAxes.h"
#include "lab/study/StudyResults.h"

class CWindowInputs;

// One file of a study's results: its name in the study's folder and its bytes.
struct COutputFile {
    std::string m_Name;
    std::string m_Bytes;
};

// effort.svg and effort.csv of a run table, their names after the prefix
// ("NAME/" for a setting's directory), the picture's right axis on the scale
// given or its own.
std::vector<COutputFile> EffortOutputs(const CRunTable& table, const std::string& prefix = "",
                                       std::optional<EAxisScale> scale = std::nullopt);
// What the Auswertung of an experiment saves: with the inputs it ran from, the
// trail and genome files that zorbel-cli would need to run it again and
// result.json as evolve --json writes it; then EffortOutputs.
std::vector<COutputFile> EvaluationOutputs(const CRunTable& table, const CWindowInputs* inputs);

// What a study and its merge write into its folder, in the
// order written: summary.json and summary.csv, then for a study of seeds
// alone effort.svg and effort.csv; for one that varies parameters settings.csv, for one or two
// varied parameters study.svg, and effort.svg and effort.csv in each
// setting's directory ("NAME/effort.svg"), all of one right axis's scale.
std::vector<COutputFile> StudyOutputs(const CStudyResults& summary);

// Saves each file, whole, under its name in dir, which exists; the ones that
// could not be written, in order, with why.
std::vector<CDocuFailure> SaveOutputFiles(const std::string& dir,
                                          const std::vector<COutputFile>& files);
