#include "cli/Output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/Commands.h"

void ReportUnwritten(const std::string& file, const CSaveResult& result) {
    std::cerr << RejectionLine(file, std::string(result.Message()) + ".") << '\n';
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
