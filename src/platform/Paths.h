#pragma once
#include <string>
#include <string_view>

// The directory separator of this platform ('/' here; on Windows '\' and '/').
bool IsPathSeparator(char c);
char PreferredSeparator();
// The working directory, absolute, with a trailing separator.
std::string WorkingDirectoryPrefix();
// The text up to and including the last separator, or empty.
std::string DirectoryPrefix(std::string_view path);
