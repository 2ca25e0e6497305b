#pragma once
#include <cstddef>
#include <string>

// "vergangen 0:42  noch etwa 2:10": the time since the start and, once
// experiments ran, about how long the left ones take at their pace.
std::string ProgressTimes(double elapsedSeconds, std::size_t ran, std::size_t left);
