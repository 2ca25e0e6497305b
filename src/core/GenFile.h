#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Gen.h"
#include "files/ReadError.h"

// The genome file: the number of states, then per state eight cells "t,nn*|".
bool ParseGenFile(std::string_view bytes, CGenDocument& document, CReadError& error);
// Writes states 0 ... n - 1; a used rule shows "*" only when markUsed is true.
std::string FormatGenFile(const CGenDocument& document, bool markUsed = true);
// The same text from a packed genome of states x 8 bytes.
std::string FormatPackedGenome(const std::uint8_t* bytes, int states, bool markUsed);
