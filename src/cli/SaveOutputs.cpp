#include "cli/SaveOutputs.h"

#include <filesystem>
#include <iostream>

#include "cli/Output.h"
#include "lab/SummaryText.h"
#include "lab/SweepOutputs.h"
#include "platform/Translation.h"

bool MakeOutputDirectory(const std::string& dir) {
    std::error_code error;
    if (std::filesystem::create_directories(dir, error) || !error)
        return true;
    ReportRejected({dir, Tr("Verzeichnis kann nicht angelegt werden.")});
    return false;
}

bool SaveSweepOutputs(const std::string& dir, const CStudySummary& summary) {
    const std::vector<CDocuFailure> failed = SaveOutputFiles(dir, SweepOutputs(summary));
    for (const CDocuFailure& failure : failed)
        ReportUnwritten(failure.m_Path, failure.m_Result);
    std::cout << SummaryText(summary);
    return CStandardOutput().Report() && failed.empty();
}
