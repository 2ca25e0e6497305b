#include "lab/files/StudyLayout.h"

#include <algorithm>
#include <filesystem>

#include "evolution/Documentation.h"

#include "lab/study/SeedRange.h"

namespace {
constexpr const char* POPULATION_FILE = "population.pop";
} // namespace

std::string SettingDirectory(const std::string& out, const std::string& name) {
    return name.empty() ? out : (std::filesystem::path(out) / name).string();
}

std::string SettingParametersPath(const std::string& settingDirectory) {
    return (std::filesystem::path(settingDirectory) / "parameters.par").string();
}

std::string SeedDirectory(const std::string& out, std::int32_t seed) {
    return (std::filesystem::path(out) / ("seed-" + SeedName(seed))).string();
}

std::string SeedResultPath(const std::string& out, std::int32_t seed) {
    return (std::filesystem::path(SeedDirectory(out, seed)) / "result.json").string();
}

std::string SeedPopulationPath(const std::string& out, std::int32_t seed) {
    return (std::filesystem::path(SeedDirectory(out, seed)) / POPULATION_FILE).string();
}

bool IsSeedFile(const std::string& name) {
    if (name == "result.json" || name == STATISTICS_FILE || name == BLIND_HITS_FILE ||
        name == POPULATION_FILE)
        return true;
    // Runs and stages number at most four digits.
    return name.size() == 12 && name.starts_with("evol") && name.ends_with(".gen") &&
           std::all_of(name.begin() + 4, name.begin() + 8,
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSeedTemporary(const std::string& name) {
    // SaveFileReplacing's suffix: ".tmp" and six characters.
    const std::size_t at = name.rfind(".tmp");
    return at != std::string::npos && name.size() == at + 10 && IsSeedFile(name.substr(0, at));
}
