/*
 * Derives a seed's paths from the output directory without touching the disk; the result path
 * builds on the seed directory.
 */
#include "cli/SweepLayout.h"

#include <filesystem>

#include "cli/SeedRange.h"

std::string SeedDirectory(const std::string& out, std::int32_t seed) {
    return (std::filesystem::path(out) / ("seed-" + SeedName(seed))).string();
}

std::string SeedResultPath(const std::string& out, std::int32_t seed) {
    return (std::filesystem::path(SeedDirectory(out, seed)) / "result.json").string();
}
