#pragma once
#include <string>
#include <string_view>

// The program's texts live as UTF-8 in memory; files and the original file
// names are Windows-1252 bytes. Characters that code page lacks become '?'.
std::string Windows1252ToUtf8(std::string_view bytes);
std::string Utf8ToWindows1252(std::string_view text);
