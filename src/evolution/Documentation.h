#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveFile.h"
#include "platform/SaveResult.h"
#include "platform/Translation.h"

// The documentation files of an evolution experiment: where they go, their
// names and lines, and which of them could not be written.

// Prefix of every documentation file name: a directory with its trailing separator.
extern std::string g_DocuDir;

// The prefix of a directory named by the user: its trailing separator is added when missing.
std::string DocuDirPrefix(std::string dir);
// The prefix of a saved parameter file's directory, where the next experiments document.
std::string DocuDirOfFile(const std::string& path);

// Documentation files end every line with CR LF, on every platform.
constexpr std::string_view DOCU_LINE_END = "\r\n";
// "evol0000.gen" with the number's last digit on the last "0".
std::string GenomeFileName(std::int32_t number);
// "Evolutionslauf 2 beendet nach 37 Generationen. Erreichte Fitness: 5"
std::string StatisticsLine(std::int32_t run, std::int32_t generation, std::int32_t fitness,
                           CWording words = AsWritten);

constexpr const char* STATISTICS_FILE = "statistics.txt";
constexpr const char* BLIND_HITS_FILE = "blindHits.txt";
// statistics.txt is read up to this size, room for the lines of 9999 runs.
constexpr std::size_t MAX_STATISTICS_FILE_BYTES = std::size_t{1} << 20;

struct CDocuFailure {
    std::string m_Path;
    CSaveResult m_Result;
};

class CDocuFiles {
public:
    // A new experiment documents under the directory it starts with, even
    // when a later parameter save moves the window's documentation directory.
    void Begin(std::string dir) {
        m_Dir = std::move(dir);
        m_Failed.clear();
    }
    // The whole file of this name under the experiment's directory, through the
    // save routine, so an earlier version stays whole until the new one is. A
    // failure is noted.
    bool Save(const std::string& name, std::string_view bytes);
    // The file of this name under the experiment's directory, created or
    // emptied, to be appended to. A failure is noted.
    bool Create(CAppendFile& file, const std::string& name);
    // A failure is noted; the caller stops appending, so the file holds whole lines.
    bool Append(CAppendFile& file, const std::string& name, std::string_view bytes);
    // Files that could not be written, each once, in order, with the first reason.
    const std::vector<CDocuFailure>& Failed() const { return m_Failed; }

private:
    bool Note(const std::string& name, const CSaveResult& result);

    std::string m_Dir;
    std::vector<CDocuFailure> m_Failed;
};
