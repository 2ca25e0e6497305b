#pragma once
#include <cstdint>
#include <string_view>

// Converts a whole string: optional leading spaces, an optional sign, decimal
// digits and nothing else. Empty text, stray characters and values outside the
// 32-bit range do not convert.
bool StrToInt32(std::string_view text, std::int32_t& value);
