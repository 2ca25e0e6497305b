#pragma once
#include <string>
#include <string_view>

// The SHA-256 digest of the bytes as 64 lower-case hex digits, so that a
// result names the exact input file it came from.
std::string Sha256Hex(std::string_view bytes);
