#pragma once
#include <cstdint>
#include <string>

// Where a sweep in directory out keeps a seed: its documentation directory
// "seed-NNNN" and in it the result, written last.
std::string SeedDirectory(const std::string& out, std::int32_t seed);
std::string SeedResultPath(const std::string& out, std::int32_t seed);
