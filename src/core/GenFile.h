#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Gen.h"
#include "files/ReadError.h"

// A genome file is read up to this size, many times that of 32 states.
constexpr std::size_t MAX_GEN_FILE_BYTES = std::size_t{64} << 10;

// The genome file: the number of states, then per state eight cells "t,nn*|".
bool ParseGenFile(std::string_view bytes, CGenDocument& document, CReadError& error);
// Writes states 0 ... n - 1; a used rule shows "*" only when markUsed is true.
std::string FormatGenFile(const CGenDocument& document, bool markUsed = true);
// The same text from a packed genome of states x 8 bytes.
std::string FormatPackedGenome(const std::uint8_t* bytes, int states, bool markUsed);
