#pragma once
#include <cstdint>
#include <string_view>

// Plain decimal digits only, at most nine: StrToInt32 would also take spaces
// and signs.
bool ParseDigits(std::string_view text, std::int32_t& value);
