#pragma once
#include <cstdint>
#include <string>

// Where a study in directory out keeps a setting: "out/<name>",
// or out itself for the one setting of a study of seeds alone, with the
// setting's parameter file.
std::string SettingDirectory(const std::string& out, const std::string& name);
std::string SettingParametersPath(const std::string& settingDirectory);

// Where a study (or a setting) in directory out keeps a seed: its
// documentation directory "seed-NNNN" and in it the result, written last.
std::string SeedDirectory(const std::string& out, std::int32_t seed);
std::string SeedResultPath(const std::string& out, std::int32_t seed);
// The population file of a seed's experiment while it runs with checkpoints.
std::string SeedPopulationPath(const std::string& out, std::int32_t seed);
// Whether a file of that name in a seed's directory is one evolve writes
// there: its result, statistics.txt, blindHits.txt, "evol0042.gen", and the
// population file of one that has not ended.
bool IsSeedFile(const std::string& name);
// Whether it is the temporary file a save of one of those leaves when the
// program is killed: "statistics.txt.tmpAbC123".
bool IsSeedTemporary(const std::string& name);
