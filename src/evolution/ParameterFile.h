#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "evolution/Parameter.h"
#include "files/ReadError.h"

// A parameter file is read up to this size, many times that of its nine lines.
constexpr std::size_t MAX_PARAMETER_FILE_BYTES = std::size_t{64} << 10;

// Nine lines "value  comment"; the reader uses the text before the first blank.
bool ParseParameterFile(std::string_view bytes, CParameterValues& values, CReadError& error);
std::string FormatParameterFile(const CParameterValues& values);
// "1 .. 9999", or "0 .. Populationsgröße" for the parents.
std::string RangeText(const CNumberParameter& parameter);
const char* StartGenomeKeyword(int startGenome);
const char* DocuLevelKeyword(int docuLevel);
