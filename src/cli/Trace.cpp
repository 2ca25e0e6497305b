#include "cli/Trace.h"

CSaveResult CTrace::Create(const std::string& path) {
    const CSaveResult created = m_File.Create(path);
    m_Result = created;
    m_bOpen = static_cast<bool>(created);
    m_Pending = "run,generation,fitness\n";
    // A full disk shows at once, yet the experiment still runs.
    Flush();
    return created;
}

void CTrace::Add(int run, int generation, int fitness) {
    if (m_bOpen)
        m_Pending += std::to_string(run) + ',' + std::to_string(generation) + ',' +
                     std::to_string(fitness) + '\n';
}

void CTrace::Flush() {
    if (!m_bOpen || m_Pending.empty())
        return;
    m_Result = m_File.Append(m_Pending);
    m_bOpen = static_cast<bool>(m_Result);
    m_Pending.clear();
}
