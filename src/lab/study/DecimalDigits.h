#pragma once
#include <cstdint>
#include <string_view>

// Whether the text is plain decimal digits and nothing else: StrToInt32
// would also take spaces and signs.
bool IsDecimalDigits(std::string_view text);
// Plain decimal digits of at most nine places after any leading zeros.
bool ParseDigits(std::string_view text, std::int32_t& value);
