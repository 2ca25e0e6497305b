#include "platform/SaveFile.h"

#include <fcntl.h>
#if __has_include(<linux/magic.h>)
#include <linux/magic.h>
#endif
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/FileFaults.h"

namespace {
constexpr int MAX_LINK_HOPS = 40;

// Sets errno as the failing call would.
bool Injected(EFileStep step) {
    const int error = InjectedFault(step);
    if (error != 0)
        errno = error;
    return error != 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            Injected(EFileStep::Write) ? -1 : ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

CSaveResult Failure() {
    return CSaveResult::FromErrno(errno);
}

mode_t CurrentUmask() {
    // Asking umask() means setting it, which races with other threads' files.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

enum class ELinks { Resolved, ThroughProc, Failed };

// Follows the links of the last component, so the temporary file lands beside
// the file really meant and the rename stays on its filesystem. A link in /proc
// names an open file rather than a path and is only written through.
ELinks ResolveLinks(std::filesystem::path& path) {
    for (int hop = 0;; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? ELinks::Resolved : ELinks::Failed;
        if (!S_ISLNK(status.st_mode))
            return ELinks::Resolved;
        if (hop == MAX_LINK_HOPS) {
            errno = ELOOP;
            return ELinks::Failed;
        }
        const std::filesystem::path directory = DirectoryOf(path);
#ifdef PROC_SUPER_MAGIC
        struct statfs filesystem;
        if (::statfs(directory.c_str(), &filesystem) == 0 && filesystem.f_type == PROC_SUPER_MAGIC)
            return ELinks::ThroughProc;
#endif
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return ELinks::Failed;
        }
        path = target.is_absolute() ? target : directory / target;
    }
}

CSaveResult WriteInPlace(const std::string& path, std::string_view bytes) {
    if (Injected(EFileStep::Open))
        return Failure();
    CFileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || !WriteAll(file.Get(), bytes) || !file.Close())
        return Failure();
    return {};
}

// -1, or N when `link` is /proc/self/fd/N.
int OwnDescriptor(const std::filesystem::path& link) {
    std::error_code error;
    const std::filesystem::path own = std::filesystem::canonical("/proc/self/fd", error);
    if (error || std::filesystem::canonical(link.parent_path(), error) != own || error)
        return -1;
    const std::string name = link.filename().string();
    int fd = -1;
    const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), fd);
    return problem == std::errc() && end == name.data() + name.size() ? fd : -1;
}

// One of this process's own open files, e.g. /dev/stdout, is written through
// its descriptor as the shell's /dev/fd/N would be: at its offset, after what
// the program already wrote there, whatever kind of file it is.
CSaveResult WriteThroughProc(const std::filesystem::path& link, const std::string& path,
                             std::string_view bytes) {
    const int own = OwnDescriptor(link);
    if (own < 0)
        return WriteInPlace(path, bytes);
    if (!WriteAll(own, bytes))
        return Failure();
    return {};
}

bool SyncDirectory(const std::filesystem::path& directory) {
    CFileDescriptor handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.IsOpen())
        return false;
    // Some filesystems cannot sync a directory; their renames are as durable as they get.
    return !Injected(EFileStep::Sync) && (::fsync(handle.Get()) == 0 || errno == EINVAL);
}

// Removes the temporary file unless it became the target.
class CTemporaryName {
public:
    explicit CTemporaryName(std::string name) : m_Name(std::move(name)) {}
    ~CTemporaryName() {
        if (!m_Name.empty())
            ::unlink(m_Name.c_str());
    }
    CTemporaryName(const CTemporaryName&) = delete;
    CTemporaryName& operator=(const CTemporaryName&) = delete;
    const std::string& Name() const { return m_Name; }
    void Keep() { m_Name.clear(); }

private:
    std::string m_Name;
};

CSaveResult Replace(const std::filesystem::path& target, std::string_view bytes,
                    const struct stat* old) {
    if (Injected(EFileStep::Open))
        return Failure();
    std::string pattern = target.string() + ".tmpXXXXXX";
    CFileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!file.IsOpen())
        return Failure();
    CTemporaryName temporary(pattern);
    if (!WriteAll(file.Get(), bytes))
        return Failure();
    // Best effort before the mode, which a change of owner may strip of set-id bits:
    // only a privileged process may give a file away.
    if (old)
        static_cast<void>(::fchown(file.Get(), old->st_uid, old->st_gid) == 0);
    const mode_t mode = old ? old->st_mode & 07777 : 0666 & ~CurrentUmask();
    if (::fchmod(file.Get(), mode) != 0)
        return Failure();
    if (Injected(EFileStep::Sync) || ::fsync(file.Get()) != 0 || !file.Close())
        return Failure();
    if (Injected(EFileStep::Rename) || ::rename(temporary.Name().c_str(), target.c_str()) != 0)
        return Failure();
    temporary.Keep();
    if (!SyncDirectory(DirectoryOf(target)))
        return Failure();
    return {};
}
} // namespace

CSaveResult SaveFileReplacing(const std::string& path, std::string_view bytes) {
    struct stat old;
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Failure();
    if (exists && S_ISDIR(old.st_mode))
        return CSaveResult::FromErrno(EISDIR);
    std::filesystem::path target(path);
    switch (ResolveLinks(target)) {
    case ELinks::Failed:
        return Failure();
    case ELinks::ThroughProc:
        return WriteThroughProc(target, path, bytes);
    case ELinks::Resolved:
        break;
    }
    if (exists && !S_ISREG(old.st_mode))
        return WriteInPlace(path, bytes);
    return Replace(target, bytes, exists ? &old : nullptr);
}

CSaveResult CAppendFile::Create(const std::string& path) {
    if (Injected(EFileStep::Open))
        return Failure();
    m_File = CFileDescriptor(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666));
    return m_File.IsOpen() ? CSaveResult{} : Failure();
}

CSaveResult CAppendFile::Append(std::string_view bytes) {
    return WriteAll(m_File.Get(), bytes) ? CSaveResult{} : Failure();
}

CSaveResult CAppendFile::Continue(const std::string& path, std::uint64_t size, bool& longEnough) {
    longEnough = false;
    if (Injected(EFileStep::Open))
        return Failure();
    m_File = CFileDescriptor(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    // A file that is gone holds fewer bytes than it did.
    if (!m_File.IsOpen())
        return errno == ENOENT ? CSaveResult{} : Failure();
    struct stat status;
    if (::fstat(m_File.Get(), &status) != 0)
        return Failure();
    longEnough = static_cast<std::uint64_t>(status.st_size) >= size;
    if (!longEnough)
        return {};
    const auto end = static_cast<off_t>(size);
    if (::ftruncate(m_File.Get(), end) != 0 || ::lseek(m_File.Get(), end, SEEK_SET) != end)
        return Failure();
    return {};
}
