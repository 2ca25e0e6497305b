#include "cli/SweepOutputs.h"

#include <filesystem>
#include <iostream>

#include "cli/Commands.h"
#include "cli/EffortSvg.h"
#include "cli/Output.h"
#include "platform/TextFile.h"

bool MakeOutputDirectory(const std::string& dir) {
    std::error_code error;
    if (std::filesystem::create_directories(dir, error) || !error)
        return true;
    std::cerr << RejectionLine(dir, "Verzeichnis kann nicht angelegt werden.") << '\n';
    return false;
}

bool WriteSweepOutputs(const std::string& dir, const CSweepSummary& summary) {
    const CRunTable combined = CombinedTable(summary.m_Seeds);
    const std::vector<CEffortPoint> curve = EffortCurve(combined);
    const std::pair<const char*, std::string> files[] = {
        {"summary.json", SummaryJson(summary).dump(2) + '\n'},
        {"summary.csv", SummaryCsv(summary)},
        {"effort.svg", EffortSvg(curve, ComputeStatistics(combined).m_Effort)},
        {"effort.csv", EffortCsv(curve)},
    };
    bool written = true;
    for (const auto& [name, bytes] : files) {
        const std::string path = (std::filesystem::path(dir) / name).string();
        if (const CSaveResult saved = SaveFileReplacing(path, bytes); !saved) {
            ReportUnwritten(path, saved);
            written = false;
        }
    }
    std::cout << SummaryText(summary);
    return CStandardOutput().Report() && written;
}
