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

CSaveResult CTrace::Continue(const std::string& path, std::int64_t bytes, bool& longEnough) {
    const CSaveResult opened = m_File.Continue(path, static_cast<std::uint64_t>(bytes), longEnough);
    m_Result = opened;
    m_bOpen = opened && longEnough;
    m_nWritten = bytes;
    return opened;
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
    m_nWritten += static_cast<std::int64_t>(m_Pending.size());
    m_Pending.clear();
}
