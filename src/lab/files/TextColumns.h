#pragma once
#include <cstddef>
#include <string>

// Columns of UTF-8 text, whose width is its characters, not its bytes.
std::size_t TextWidth(const std::string& text);
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);
