// The files the experiment's documentation wrote into DOCU_DIR, for the
// page's one download of them all: their names in order, then each one's bytes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Bridge.h"
#include "Followed.h"
#include "platform/TextFile.h"

namespace {
// The engine wrote them itself; the bound only keeps a runaway one from the page.
constexpr std::size_t MAX_DOCUMENTATION_FILE_BYTES = std::size_t{1} << 26;

std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(DOCU_DIR, none))
        if (entry.is_regular_file(none))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

ZORBEL_EXPORT int DocumentationFileCount() {
    return static_cast<int>(Names().size());
}

ZORBEL_EXPORT int DocumentationFileName(int index) {
    return SetResult(Names()[static_cast<std::size_t>(index)]);
}

ZORBEL_EXPORT int DocumentationFileBytes(int index) {
    const std::string path = std::string(DOCU_DIR) + Names()[static_cast<std::size_t>(index)];
    std::string bytes;
    ReadWholeFile(path, MAX_DOCUMENTATION_FILE_BYTES, bytes);
    return SetResult(std::move(bytes));
}
