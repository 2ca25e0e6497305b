#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

bool IsPathSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

char PreferredSeparator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string WorkingDirectoryPrefix() {
    std::error_code error;
    std::string dir = std::filesystem::current_path(error).string();
    if (dir.empty() || !IsPathSeparator(dir.back()))
        dir += PreferredSeparator();
    return dir;
}

std::string DirectoryPrefix(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsPathSeparator(path[i - 1]))
            return std::string(path.substr(0, i));
    return {};
}
