#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Ascending seeds as a short German list of runs: "3, 7–9, 12".
std::string SeedList(const std::vector<std::int32_t>& seeds);
