#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "evolution/Parameter.h"
#include "lab/figures/ExperimentStatistics.h"
#include "lab/study/SeedRange.h"
#include "lab/study/VariedParameter.h"

// One setting of a study: a value of each varied parameter, in the order given.
using CSetting = std::vector<std::int32_t>;

// The figures of a study's settings in the order StudySettings gives them;
// none for a setting a shard does not hold.
using CSettingFigures = std::vector<std::optional<CExperimentStatistics>>;

// More would be more directories than a study can be looked through in.
constexpr std::size_t MAX_SETTINGS = 10000;

// What is wrong with the --vary options as a whole (a parameter varied twice,
// too many settings), in German; empty when nothing is.
std::string CheckVaried(const std::vector<CVaried>& varied,
                        EVariedWords words = EVariedWords::Keys);

// Every setting with every seed: more experiments than a sweep keeps in
// mind at once (its work list, its summary) would exhaust memory.
constexpr std::size_t MAX_EXPERIMENTS = 100000;

// What is wrong with running every setting with every seed (too many
// experiments), in German; empty when nothing is. The lists pass CheckVaried.
std::string CheckExperimentCount(const std::vector<CVaried>& varied, const CSeedRange& seeds);

// Every setting, the first parameter varying slowest; one empty setting
// without varied parameters.
std::vector<CSetting> StudySettings(const std::vector<CVaried>& varied);

CParameterValues ApplySetting(CParameterValues values, const std::vector<CVaried>& varied,
                              const CSetting& setting);

// "mutation=2,population=100", the names in the order given; empty without
// varied parameters. Its directory's name too.
std::string SettingName(const std::vector<CVaried>& varied, const CSetting& setting);

// A line for each setting the engine cannot run, naming it and why:
// "parents=300,population=200: Anzahl der Eltern … außerhalb 0 .. Populationsgröße".
std::vector<std::string> RefusedSettings(const CParameterValues& base,
                                         const std::vector<CVaried>& varied);
