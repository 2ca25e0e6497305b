#include "lab/files/ForeignResults.h"

#include <filesystem>

#include "files/FileRead.h"
#include "lab/files/SummaryJson.h"
#include "platform/Translation.h"

std::string ForeignText(const CForeignResults& foreign) {
    return foreign.m_Folder + Tr(": Ergebnisse anderer Eingaben in ") + foreign.m_File + " (" +
           foreign.m_Differences + ")";
}

std::string ListOfDifferences(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

std::vector<std::string> SharedDifferences(const CStudyInputs& found, const CStudyInputs& wanted) {
    std::vector<std::string> words;
    if (found.m_Version != wanted.m_Version)
        words.push_back(Tr("Programmversion"));
    if (found.m_Trail != wanted.m_Trail)
        words.push_back(Tr("Parcours"));
    if (found.m_Genome != wanted.m_Genome)
        words.push_back(Tr("Startgenom"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : wanted.m_Parameters.items())
        if (!found.m_Parameters.contains(key) || found.m_Parameters.at(key) != value)
            keys.push_back(key);
    for (const auto& [key, value] : found.m_Parameters.items())
        if (!wanted.m_Parameters.contains(key))
            keys.push_back(key);
    if (!keys.empty())
        words.push_back(Tr("Parameter ") + ListOfDifferences(keys));
    return words;
}

std::string StudyDifferences(const CStudyResults& found, const CStudyInputs& wanted,
                             const CShard& shard) {
    std::vector<std::string> words = SharedDifferences(found.m_Inputs, wanted);
    if (!(found.m_Inputs.m_Seeds == wanted.m_Seeds))
        words.push_back(Tr("Saaten"));
    if (!(found.m_Inputs.m_Varied == wanted.m_Varied))
        words.push_back(Tr("variierte Werte"));
    if (!(found.m_Shard == shard))
        words.push_back(Tr("Abschnitt"));
    return ListOfDifferences(words);
}

std::optional<CForeignResults> ForeignSummary(const std::string& folder, const CStudyInputs& inputs,
                                              const CShard& shard) {
    const std::string path = (std::filesystem::path(folder) / "summary.json").string();
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    if (type == std::filesystem::file_type::not_found)
        return std::nullopt;
    // Never a sweep's, and a FIFO would never end its read.
    if (type != std::filesystem::file_type::regular)
        return CForeignResults{folder, "summary.json", Tr("keine gewöhnliche Datei")};
    const CFileRead<CStudyResults> summary =
        ReadDocumentFile<CStudyResults>(path, ParseSummary, MAX_SUMMARY_FILE_BYTES);
    if (!summary.m_Document)
        return CForeignResults{folder, "summary.json", summary.m_Error.Describe()};
    std::string differences = StudyDifferences(*summary.m_Document, inputs, shard);
    if (differences.empty())
        return std::nullopt;
    return CForeignResults{folder, "summary.json", std::move(differences)};
}
