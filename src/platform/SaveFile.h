#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"
#include "platform/SaveResult.h"

// Writes a complete temporary file beside the file a path names (through any
// symbolic links) and renames it over that file, which keeps its mode and,
// where allowed, its owner. Saved only once the new file is durable; a failure
// before the rename leaves the old file untouched. A FIFO, terminal or device
// is written in place, as a shell redirection would.
CSaveResult SaveFileReplacing(const std::string& path, std::string_view bytes);

// A file that grows by whole writes, each handed to the system at once, so a
// reader following it or a killed process sees only what was appended whole.
class CAppendFile {
public:
    // Creates the file or empties it in place, as a shell redirection would.
    CSaveResult Create(const std::string& path);
    // Opens a file written so before and cuts it back to its first size
    // bytes, to go on from there; false in `longEnough` when it is shorter
    // or gone.
    CSaveResult Continue(const std::string& path, std::uint64_t size, bool& longEnough);
    CSaveResult Append(std::string_view bytes);

private:
    CFileDescriptor m_File;
};
