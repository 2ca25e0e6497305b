#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The documentation files of an evolution experiment: where they go, their
// names and lines, and which of them could not be created.

// Prefix of every documentation file name: a directory with its trailing separator.
extern std::string g_DocuDir;

// A directory named by the user; its trailing separator is added when missing.
void SetDocuDir(std::string dir);
// The directory of a saved parameter file, where the next experiments document.
void SetDocuDirOfFile(const std::string& path);

// Documentation files end every line with CR LF, on every platform.
constexpr std::string_view DOCU_LINE_END = "\r\n";
// "evol0000.gen" with the number's last digit on the last "0".
std::string GenomeFileName(std::int32_t number);
// "Evolutionslauf 2 beendet nach 37 Generationen. Erreichte Fitness: 5"
std::string StatisticsLine(std::int32_t run, std::int32_t generation, std::int32_t fitness);

class CDocuFiles {
public:
    // A new experiment documents under the directory it starts with, even
    // when a later parameter save moves g_DocuDir.
    void Begin(std::string dir) {
        m_Dir = std::move(dir);
        m_Failed.clear();
    }
    // The file of this name under the experiment's directory, created or
    // emptied. False when it cannot be created; its path is then noted, once.
    bool Open(std::ofstream& file, const std::string& name);
    // Files that could not be created, each once, in order.
    const std::vector<std::string>& Failed() const { return m_Failed; }

private:
    std::string m_Dir;
    std::vector<std::string> m_Failed;
};
