#include "lab/SweepLayout.h"

#include <filesystem>

#include "lab/SeedRange.h"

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
