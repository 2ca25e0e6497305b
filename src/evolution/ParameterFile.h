#pragma once
#include <string>
#include <string_view>

#include "evolution/Parameter.h"
#include "files/ReadError.h"

// Nine lines "value  comment"; the reader uses the text before the first blank.
bool ParseParameterFile(std::string_view bytes, CParameterValues& values, CReadError& error);
std::string FormatParameterFile(const CParameterValues& values);
// "1 .. 9999", or "0 .. Populationsgröße" for the parents.
std::string RangeText(const CNumberParameter& parameter);
const char* StartGenomeKeyword(int startGenome);
const char* DocuLevelKeyword(int docuLevel);
