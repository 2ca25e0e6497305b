#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "files/ReadError.h"
#include "platform/TextFile.h"

// Shared steps of the three readers. Each returns false with the reason filled in.
bool Reject(CReadError& error, int line, std::string what);
// The next line under the 79-character rule; a line missing at the end is an error.
bool ReadLine(CLineReader& reader, std::string_view& line, CReadError& error);
// A count line: a whole-string number and nothing else.
bool ReadCountLine(CLineReader& reader, std::int32_t& count, CReadError& error);
