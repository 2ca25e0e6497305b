#include "cli/Output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

void ReportRejected(const CFileRejection& rejection) {
    std::cerr << RejectionLine(rejection) << '\n';
}

void ReportUnwritten(const std::string& file, const CSaveResult& result) {
    ReportRejected({file, std::string(result.Message()) + "."});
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
        ReportUnwritten("Standardausgabe", m_Result);
    return static_cast<bool>(m_Result);
}
