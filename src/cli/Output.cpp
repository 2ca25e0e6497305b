#include "cli/Output.h"

#include "platform/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/TextFile.h"
#include "platform/Translation.h"

void ReportRejected(const CFileRejection& rejection) {
    std::cerr << RejectionLine(rejection) << '\n';
}

void ReportUnwritten(const std::string& file, const CSaveResult& result) {
    ReportRejected({file, std::string(result.Message()) + "."});
}

bool SaveReported(const std::string& path, std::string_view bytes) {
    const CSaveResult saved = SaveFileReplacing(path, bytes);
    if (!saved)
        ReportUnwritten(path, saved);
    return static_cast<bool>(saved);
}

void CStandardOutput::Flush() {
    if (!m_Result)
        return;
    errno = 0;
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout))
        m_Result = CSaveResult::FromErrno(errno);
}

bool CStandardOutput::Report() {
    Flush();
    if (!m_Result)
        ReportUnwritten(Tr("Standardausgabe"), m_Result);
    return static_cast<bool>(m_Result);
}
