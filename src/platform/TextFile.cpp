#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/FileDescriptor.h"

bool CLineReader::Next(std::string_view& line) {
    if (m_Pos >= m_Bytes.size())
        return false;
    const std::size_t start = m_Pos;
    const std::size_t newline = m_Bytes.find('\n', start);
    std::size_t stop = newline == std::string_view::npos ? m_Bytes.size() : newline;
    m_Pos = newline == std::string_view::npos ? m_Bytes.size() : newline + 1;
    if (newline != std::string_view::npos && stop > start && m_Bytes[stop - 1] == '\r')
        --stop;
    line = m_Bytes.substr(start, stop - start);
    ++m_LineNumber;
    return true;
}

namespace {
EWholeRead Kind(const struct stat& status, std::size_t maxBytes) {
    if (!S_ISREG(status.st_mode))
        return EWholeRead::NotRegular;
    if (static_cast<unsigned long long>(status.st_size) > maxBytes)
        return EWholeRead::TooLarge;
    return EWholeRead::Done;
}
} // namespace

EWholeRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    // Opening a device can act on it, so its kind is known first; O_NONBLOCK
    // keeps a FIFO put in its place meanwhile from waiting for a writer, and
    // fstat then sees what was opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return EWholeRead::Unopened;
    if (const EWholeRead kind = Kind(status, maxBytes); kind != EWholeRead::Done)
        return kind;
    CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0)
        return EWholeRead::Unopened;
    if (const EWholeRead kind = Kind(status, maxBytes); kind != EWholeRead::Done)
        return kind;
    // The file may grow while it is read: one byte past the limit is enough to tell.
    std::string read(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == read.size()) {
            if (size > maxBytes)
                return EWholeRead::TooLarge;
            read.resize(std::min(maxBytes + 1, 2 * size));
        }
        const ssize_t got = ::read(file.Get(), read.data() + size, read.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return EWholeRead::Unopened;
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    read.resize(size);
    bytes = std::move(read);
    return EWholeRead::Done;
}
