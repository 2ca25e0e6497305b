/*
 * Writes the closing files of a sweep or a study and prints its summary. Both writers build their
 * files in memory and hand them to WriteAll, and a study that varies nothing takes the sweep's
 * path. Neither calls MakeOutputDirectory itself.
 */
#include "cli/SweepOutputs.h"

#include <filesystem>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Output.h"
#include "lab/EffortSvg.h"
#include "lab/StudyJson.h"
#include "platform/TextFile.h"

bool MakeOutputDirectory(const std::string& dir) {
    std::error_code error;
    // create_directories also returns false when the directory is already there, so only a set
    // error code means failure.
    if (std::filesystem::create_directories(dir, error) || !error)
        return true;
    ReportRejected({dir, "Verzeichnis kann nicht angelegt werden."});
    return false;
}

namespace {
using CNamedFile = std::pair<const char*, std::string>;

// The files, then the text on standard output; false after naming what failed.
bool WriteAll(const std::string& dir, const std::vector<CNamedFile>& files,
              const std::string& text) {
    // A failed file does not end the loop: the others are still written and the text still
    // printed, so one bad file costs no other output.
    bool written = true;
    for (const auto& [name, bytes] : files) {
        const std::string path = (std::filesystem::path(dir) / name).string();
        if (const CSaveResult saved = SaveFileReplacing(path, bytes); !saved) {
            ReportUnwritten(path, saved);
            written = false;
        }
    }
    std::cout << text;
    // Report() stands first because && would skip it after a failed file, and a fault on standard
    // output would go unnoticed.
    return CStandardOutput().Report() && written;
}
} // namespace

bool WriteSweepOutputs(const std::string& dir, const CSweepSummary& summary) {
    // The curve and the effort drawn with it come from this one table over all seeds, so they
    // cannot disagree.
    const CRunTable combined = CombinedTable(summary.m_Seeds);
    const std::vector<CEffortPoint> curve = EffortCurve(combined);
    return WriteAll(dir,
                    {{"summary.json", SummaryJson(summary).dump(2) + '\n'},
                     {"summary.csv", SummaryCsv(summary)},
                     {"effort.svg", EffortSvg(curve, ComputeStatistics(combined).m_Effort)},
                     {"effort.csv", EffortCsv(curve)}},
                    SummaryText(summary));
}

bool WriteStudyOutputs(const std::string& dir, const CStudySummary& summary) {
    if (summary.m_Inputs.m_Varied.empty())
        return WriteSweepOutputs(dir, SweepOfStudy(summary));
    std::vector<CNamedFile> files = {{"summary.json", StudySummaryJson(summary).dump(2) + '\n'},
                                     {"summary.csv", StudySummaryCsv(summary)}};
    // An empty picture means there is nothing to draw for these parameters, and study.svg is left
    // out of the list.
    if (std::string svg = StudySvg(summary.m_Inputs.m_Varied, StudyFigures(summary)); !svg.empty())
        files.emplace_back("study.svg", std::move(svg));
    return WriteAll(dir, files, StudySummaryText(summary));
}
