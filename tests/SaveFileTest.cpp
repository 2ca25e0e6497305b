#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "ModelFixture.h"
#include "platform/BackgroundSave.h"
#include "platform/FileDescriptor.h"
#include "platform/FileFaults.h"
#include "platform/SaveFile.h"
#include "platform/SaveResult.h"

namespace fs = std::filesystem;

namespace {
enum class ETarget {
    Regular,
    NewFile,
    Symlink,
    RelativeChain,
    DanglingLink,
    Fifo,
    MissingDirectory,
    UnderFile,
    Directory,
    DevFull,
    OwnDescriptor
};
enum class EType { Absent, Regular, Symlink, Fifo, CharDevice, Directory };
// What the file the path means holds afterwards.
enum class EAfter { Old, New, Appended, Absent, Unchecked };

struct CSaveCase {
    const char* m_Name;
    ETarget m_Target;
    ESaveStatus m_Status;
    EType m_Type; // of the path saved to, afterwards
    EAfter m_After;
    EFileStep m_FaultStep = EFileStep::Open;
    int m_FaultNth = 0; // 0: no fault
    int m_FaultErrno = 0;
};

constexpr mode_t OLD_MODE = 0640;
constexpr mode_t TEST_UMASK = 002;

EType TypeOf(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return EType::Absent;
    if (S_ISLNK(status.st_mode))
        return EType::Symlink;
    if (S_ISFIFO(status.st_mode))
        return EType::Fifo;
    if (S_ISCHR(status.st_mode))
        return EType::CharDevice;
    if (S_ISDIR(status.st_mode))
        return EType::Directory;
    return EType::Regular;
}

// A private node of the always-full device where the process may make one, so
// a save that wrongly replaces its target cannot replace the system's.
std::string FullDevice(const TempDir& dir) {
    const std::string node = dir.File("full");
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 &&
        CFileDescriptor(::open(node.c_str(), O_WRONLY)).IsOpen())
        return node;
    fs::remove(node);
    return "/dev/full";
}

std::set<std::string> Names(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        names.insert(entry.path().lexically_relative(directory).string());
    return names;
}

// Drains a FIFO on its own thread. A second writer held until the save is over
// keeps the reader from taking the time before the save for the end.
class CFifoReader {
public:
    explicit CFifoReader(const std::string& path)
        : m_Read(::open(path.c_str(), O_RDONLY | O_NONBLOCK)),
          m_Hold(::open(path.c_str(), O_WRONLY | O_NONBLOCK)) {
        ::fcntl(m_Read.Get(), F_SETFL, 0);
        m_Thread = std::thread([this] {
            char buffer[4096];
            ssize_t got;
            while ((got = ::read(m_Read.Get(), buffer, sizeof buffer)) > 0)
                m_Bytes.append(buffer, static_cast<std::size_t>(got));
        });
    }
    std::string Finish() {
        m_Hold.Close();
        m_Thread.join();
        return m_Bytes;
    }

private:
    CFileDescriptor m_Read, m_Hold;
    std::thread m_Thread;
    std::string m_Bytes;
};
} // namespace

TEST(SaveFileTest, FailedSaveLeavesTheOldFile) {
    TempDir dir;
    const std::string target = dir.File("keep.txt");
    ASSERT_TRUE(SaveFileReplacing(target, "old\r\n"));
    EXPECT_FALSE(SaveFileReplacing(dir.File("missing/x.txt"), "new"));
    std::filesystem::create_directory(dir.File("adir"));
    EXPECT_FALSE(SaveFileReplacing(dir.File("adir"), "new"));
    EXPECT_EQ(ReadBytes(target), "old\r\n");
    ASSERT_TRUE(SaveFileReplacing(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    // No temporary file stays behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 2);
}

TEST(SaveFileTest, EveryKindOfTargetGetsTheContentOrAReasonAndKeepsItsKind) {
    const CSaveCase cases[] = {
        {"regular file", ETarget::Regular, ESaveStatus::Saved, EType::Regular, EAfter::New},
        {"new file", ETarget::NewFile, ESaveStatus::Saved, EType::Regular, EAfter::New},
        {"symlink", ETarget::Symlink, ESaveStatus::Saved, EType::Symlink, EAfter::New},
        {"relative symlink chain", ETarget::RelativeChain, ESaveStatus::Saved, EType::Symlink,
         EAfter::New},
        {"dangling symlink", ETarget::DanglingLink, ESaveStatus::Saved, EType::Symlink,
         EAfter::New},
        {"FIFO with a reader", ETarget::Fifo, ESaveStatus::Saved, EType::Fifo, EAfter::New},
        {"missing directory", ETarget::MissingDirectory, ESaveStatus::NoDirectory, EType::Absent,
         EAfter::Absent},
        {"path under a file", ETarget::UnderFile, ESaveStatus::NoDirectory, EType::Absent,
         EAfter::Old},
        {"directory", ETarget::Directory, ESaveStatus::IsDirectory, EType::Directory,
         EAfter::Unchecked},
        {"/dev/full", ETarget::DevFull, ESaveStatus::DiskFull, EType::CharDevice,
         EAfter::Unchecked},
        {"own descriptor", ETarget::OwnDescriptor, ESaveStatus::Saved, EType::Symlink,
         EAfter::Appended},
        {"read-only directory", ETarget::Regular, ESaveStatus::NoPermission, EType::Regular,
         EAfter::Old, EFileStep::Open, 1, EACCES},
        {"full disk", ETarget::Symlink, ESaveStatus::DiskFull, EType::Symlink, EAfter::Old,
         EFileStep::Write, 1, ENOSPC},
        {"interrupted write", ETarget::Regular, ESaveStatus::Saved, EType::Regular, EAfter::New,
         EFileStep::Write, 1, EINTR},
        {"failing fsync", ETarget::Regular, ESaveStatus::WriteFailed, EType::Regular, EAfter::Old,
         EFileStep::Sync, 1, EIO},
        {"failing rename", ETarget::Regular, ESaveStatus::WriteFailed, EType::Regular, EAfter::Old,
         EFileStep::Rename, 1, EIO},
        // Renamed, but not known to be durable: not reported as saved.
        {"failing directory fsync", ETarget::Regular, ESaveStatus::WriteFailed, EType::Regular,
         EAfter::New, EFileStep::Sync, 2, EIO},
    };
    // Beyond a pipe's buffer, so the FIFO's writer has to wait for its reader.
    const std::string fresh(200000, 'n');
    const std::string old = "old\r\n";
    const mode_t savedUmask = ::umask(TEST_UMASK);
    for (const CSaveCase& c : cases) {
        SCOPED_TRACE(c.m_Name);
        TempDir dir;
        const std::string real = dir.File("real.txt");
        WriteBytes(real, old);
        ::chmod(real.c_str(), OLD_MODE);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(real.c_str(), 1234, 4321), 0);
        }
        struct stat before;
        ASSERT_EQ(::stat(real.c_str(), &before), 0);

        CFileDescriptor own;
        std::string path = real;
        std::string meant = real;
        switch (c.m_Target) {
        case ETarget::Regular:
            break;
        case ETarget::NewFile:
            path = meant = dir.File("new.txt");
            break;
        case ETarget::Symlink:
            path = dir.File("link");
            fs::create_symlink(real, path);
            break;
        case ETarget::RelativeChain:
            path = dir.File("a");
            fs::create_directory(dir.File("sub"));
            fs::create_symlink("../real.txt", dir.File("sub/b"));
            fs::create_symlink("sub/b", path);
            break;
        case ETarget::DanglingLink:
            path = dir.File("link");
            meant = dir.File("later.txt");
            fs::create_symlink("later.txt", path);
            break;
        case ETarget::Fifo:
            path = meant = dir.File("pipe");
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case ETarget::MissingDirectory:
            path = meant = dir.File("missing/x.txt");
            break;
        case ETarget::UnderFile:
            path = dir.File("real.txt/x.txt");
            break;
        case ETarget::Directory:
            path = meant = dir.File("adir");
            fs::create_directory(path);
            break;
        case ETarget::DevFull:
            path = meant = FullDevice(dir);
            break;
        case ETarget::OwnDescriptor:
            own = CFileDescriptor(::open(real.c_str(), O_WRONLY | O_APPEND));
            path = "/proc/self/fd/" + std::to_string(own.Get());
            break;
        }
        const std::set<std::string> namesBefore = Names(dir.Path());
        const bool existed = fs::exists(meant);

        std::optional<CFifoReader> reader;
        if (c.m_Target == ETarget::Fifo)
            reader.emplace(path);
        CSaveResult result;
        {
            CFileFaultScope fault(c.m_FaultStep, c.m_FaultNth, c.m_FaultErrno);
            result = SaveFileReplacing(path, fresh);
        }
        const std::string fifoBytes = reader ? reader->Finish() : "";
        const auto content = [&] { return reader ? fifoBytes : ReadBytes(meant); };

        EXPECT_EQ(result.m_Status, c.m_Status) << result.Message();
        EXPECT_EQ(static_cast<bool>(result), c.m_Status == ESaveStatus::Saved);
        EXPECT_EQ(TypeOf(path), c.m_Type);
        switch (c.m_After) {
        case EAfter::Old:
            EXPECT_EQ(content(), old);
            break;
        case EAfter::New:
            EXPECT_TRUE(content() == fresh);
            break;
        case EAfter::Appended:
            EXPECT_TRUE(content() == old + fresh);
            break;
        case EAfter::Absent:
            EXPECT_FALSE(fs::exists(meant));
            break;
        case EAfter::Unchecked:
            break;
        }
        struct stat after {};
        if (meant == real) {
            EXPECT_EQ(::stat(real.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, OLD_MODE);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_gid, before.st_gid);
        } else if (!existed && c.m_After == EAfter::New) {
            EXPECT_EQ(::stat(meant.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, 0666 & ~TEST_UMASK);
        }
        // No temporary file stays behind, whatever failed.
        std::set<std::string> namesExpected = namesBefore;
        if (!existed && fs::exists(meant))
            namesExpected.insert(fs::path(meant).lexically_relative(dir.Path()).string());
        EXPECT_EQ(Names(dir.Path()), namesExpected);
    }
    ::umask(savedUmask);
}

TEST(SaveFileTest, ReasonsReadTheSameInTheWindowAndOnTheCommandLine) {
    const std::pair<int, const char*> cases[] = {
        {EISDIR, "Ziel ist ein Verzeichnis"},     {ENOENT, "Verzeichnis existiert nicht"},
        {ENOTDIR, "Verzeichnis existiert nicht"}, {EACCES, "keine Schreibberechtigung"},
        {EROFS, "keine Schreibberechtigung"},     {ENOSPC, "Datenträger ist voll"},
        {EDQUOT, "Datenträger ist voll"},         {EIO, "Datei kann nicht geschrieben werden"},
    };
    for (const auto& [error, message] : cases)
        EXPECT_STREQ(CSaveResult::FromErrno(error).Message(), message) << error;
}

TEST(SaveFileTest, BackgroundSavesEndWithTheLatestBytesOrTheFirstFailure) {
    const TempDir dir;
    const std::string path = dir.File("population.pop");
    {
        CBackgroundSave save(path);
        for (int i = 0; i < 50; ++i)
            save.Save([i] { return "version " + std::to_string(i) + "\r\n"; });
        EXPECT_TRUE(save.Wait());
        EXPECT_EQ(ReadBytes(path), "version 49\r\n");
        // Destroyed with a save given last: it is written before the thread ends.
        save.Save([] { return std::string("last\r\n"); });
    }
    EXPECT_EQ(ReadBytes(path), "last\r\n");

    CBackgroundSave unmade(dir.File("missing/population.pop"));
    unmade.Save([] { return std::string("a"); });
    EXPECT_EQ(unmade.Wait().m_Status, ESaveStatus::NoDirectory);
    std::filesystem::create_directory(dir.File("missing"));
    unmade.Save([] { return std::string("b"); });
    EXPECT_EQ(unmade.Wait().m_Status, ESaveStatus::NoDirectory);
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing/population.pop")));
}
