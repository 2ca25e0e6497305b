#include "cli/SaveOutputs.h"

#include <iostream>

#include "cli/Output.h"
#include "lab/files/SummaryText.h"
#include "lab/run/StudyRun.h"
#include "platform/Translation.h"

void ReportStudyFault(const CStudyFault& fault) {
    if (const auto* rejection = std::get_if<CFileRejection>(&fault))
        ReportRejected(*rejection);
    else if (const auto* foreign = std::get_if<CForeignResults>(&fault))
        std::cerr << "zorbel-cli: " << ForeignText(*foreign) << Tr("; --replace ersetzt sie.\n");
    else
        ReportUnwritten(std::get<CDocuFailure>(fault).m_Path,
                        std::get<CDocuFailure>(fault).m_Result);
}

bool MakeOutputDirectory(const std::string& dir) {
    const std::optional<CFileRejection> unmade = MakeDirectory(dir);
    if (unmade)
        ReportRejected(*unmade);
    return !unmade;
}

bool SaveStudyOutputs(const std::string& dir, const CStudyResults& summary) {
    const std::vector<CDocuFailure> unwritten = SaveSweepFiles(dir, summary);
    for (const CDocuFailure& failure : unwritten)
        ReportUnwritten(failure.m_Path, failure.m_Result);
    std::cout << SummaryText(summary);
    return CStandardOutput().Report() && unwritten.empty();
}
