/*
 * Builds the names and text of an experiment's documentation files and writes them under its
 * directory. Begin sets that directory and empties the failure list, so it comes before the
 * writing calls. Save, Create and Append pass their results through Note, which turns them into
 * true or false and collects the failures.
 */
#include "evolution/Documentation.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/Translation.h"

std::string DocuDirPrefix(std::string dir) {
    // The test for empty comes first because back() needs at least one character.
    if (dir.empty() || !IsPathSeparator(dir.back()))
        dir += PreferredSeparator();
    return dir;
}

std::string DocuDirOfFile(const std::string& path) {
    return DirectoryPrefix(path);
}

std::string GenomeFileName(std::int32_t number) {
    std::string name = "evol0000.gen";
    const std::string digits = std::to_string(number);
    const int last = 7;
    // Digits replace characters from the right: 37 gives "evol0037.gen", and 12345 runs into the
    // letters as "evo12345.gen". At most the last eight digits are used.
    for (int k = 0; k < static_cast<int>(digits.size()) && k <= last; ++k)
        name[last - k] = digits[digits.size() - 1 - k];
    return name;
}

std::string StatisticsLine(std::int32_t run, std::int32_t generation, std::int32_t fitness,
                           CWording words) {
    return words(ToTranslate("Evolutionslauf ")) + std::to_string(run) +
           words(ToTranslate(" beendet nach ")) + std::to_string(generation) +
           words(ToTranslate(" Generationen. Erreichte Fitness: ")) + std::to_string(fitness);
}

bool CDocuFiles::Save(const std::string& name, std::string_view bytes) {
    return Note(name, SaveFileReplacing(m_Dir + name, bytes));
}

bool CDocuFiles::Create(CAppendFile& file, const std::string& name) {
    return Note(name, file.Create(m_Dir + name));
}

bool CDocuFiles::Append(CAppendFile& file, const std::string& name, std::string_view bytes) {
    // The name serves only the failure note; the file was already bound to its path by Create.
    return Note(name, file.Append(bytes));
}

bool CDocuFiles::Note(const std::string& name, const CSaveResult& result) {
    if (result)
        return true;
    const std::string path = m_Dir + name;
    if (std::none_of(m_Failed.begin(), m_Failed.end(),
                     [&](const CDocuFailure& failure) { return failure.m_Path == path; }))
        m_Failed.push_back({path, result});
    return false;
}
