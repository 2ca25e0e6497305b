#include <sys/stat.h>

#include <optional>

#include "ModelFixture.h"
#include "evolution/ParameterFile.h"
#include "files/FileRead.h"

namespace {
struct CReadCase {
    const char* m_Why;
    // The file's bytes; none for a file that is not there.
    std::optional<std::string> m_Bytes;
    bool m_bRead;
    int m_nLine;
    // What standard error names after the file's name.
    const char* m_Reason;
};
} // namespace

TEST(FileReadTest, GivesTheDocumentOrNamesTheFileAndTheLine) {
    const std::string standard = FormatParameterFile(CParameterValues{});
    const auto replaced = [&standard](const std::string& from, const std::string& to) {
        std::string text = standard;
        return text.replace(text.find(from), from.size(), to);
    };
    const CReadCase cases[] = {
        {"a file of the reader's kind", standard, true, 0, ""},
        {"a file that is not there", std::nullopt, false, 0, "Datei kann nicht geöffnet werden."},
        {"a word where a number belongs", replaced("200  max.", "viele  max."), false, 2,
         "Zeile 2: keine gültige Zahl."},
        {"a value out of range", replaced("8  Mutationsrate", "101  Mutationsrate"), false, 6,
         "Zeile 6: Wert außerhalb 0 .. 100."},
        {"a file that ends early", standard.substr(0, standard.find('\n') + 1), false, 2,
         "Zeile 2: Datei endet vorzeitig."},
    };
    const TempDir dir;
    for (const CReadCase& c : cases) {
        const std::string path = dir.File("case.par");
        std::filesystem::remove(path);
        if (c.m_Bytes)
            WriteBytes(path, *c.m_Bytes);
        const CFileRead<CParameterValues> read =
            ReadDocumentFile<CParameterValues>(path, ParseParameterFile, MAX_PARAMETER_FILE_BYTES);
        EXPECT_EQ(read.m_File, path) << c.m_Why;
        EXPECT_EQ(read.m_Document.has_value(), c.m_bRead) << c.m_Why;
        if (c.m_bRead) {
            EXPECT_EQ(read.m_Document, CParameterValues{}) << c.m_Why;
            EXPECT_EQ(read.m_Bytes, *c.m_Bytes) << c.m_Why;
            continue;
        }
        EXPECT_EQ(read.m_Error.m_Line, c.m_nLine) << c.m_Why;
        EXPECT_EQ(read.Rejection().m_Reason, c.m_Reason) << c.m_Why;
        EXPECT_EQ(RejectionLine(read.Rejection()), "zorbel-cli: " + path + ": " + c.m_Reason)
            << c.m_Why;
    }
}

TEST(FileReadTest, ReadsOnlyARegularFileUpToTheLimitOfItsKind) {
    const TempDir dir;
    const std::string standard = FormatParameterFile(CParameterValues{});
    // Past the limit by blank lines after the nine, which the reader would accept.
    const std::string padded =
        standard + std::string(MAX_PARAMETER_FILE_BYTES - standard.size(), '\n');
    const struct {
        const char* m_Why;
        void (*m_Make)(const std::string& path, const std::string& padded);
        const char* m_Reason; // empty where the file is read
    } cases[] = {
        {"a FIFO, which a plain open would wait on for a writer",
         [](const std::string& path, const std::string&) {
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         },
         "keine gewöhnliche Datei."},
        {"a link to /dev/zero, which never ends",
         [](const std::string& path, const std::string&) {
             std::filesystem::create_symlink("/dev/zero", path);
         },
         "keine gewöhnliche Datei."},
        {"a directory",
         [](const std::string& path, const std::string&) {
             std::filesystem::create_directory(path);
         },
         "keine gewöhnliche Datei."},
        {"a file of exactly the limit",
         [](const std::string& path, const std::string& bytes) { WriteBytes(path, bytes); }, ""},
        {"a file one byte past the limit",
         [](const std::string& path, const std::string& bytes) { WriteBytes(path, bytes + "\n"); },
         "größer als 64 KiB."},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("case.par");
        std::filesystem::remove_all(path);
        c.m_Make(path, padded);
        const CFileRead<CParameterValues> read =
            ReadDocumentFile<CParameterValues>(path, ParseParameterFile, MAX_PARAMETER_FILE_BYTES);
        EXPECT_EQ(read.m_Document.has_value(), *c.m_Reason == '\0') << c.m_Why;
        if (read.m_Document)
            EXPECT_EQ(read.m_Bytes, padded) << c.m_Why;
        else
            EXPECT_EQ(read.Rejection().m_Reason, c.m_Reason) << c.m_Why;
    }
}
