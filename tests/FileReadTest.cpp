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
            ReadDocumentFile<CParameterValues>(path, ParseParameterFile);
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
