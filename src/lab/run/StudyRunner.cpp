#include "lab/run/StudyRunner.h"

#include <algorithm>

CStudyRunner::CStudyRunner(CStudyRun study, int jobs, int maxJobs, bool paused)
    : m_Study(std::move(study)), m_Control(jobs, maxJobs) {
    if (paused)
        m_Control.Pause();
    m_Thread = std::thread([this] { Run(); });
}

CStudyRunner::~CStudyRunner() {
    Abort();
    m_Thread.join();
}

void CStudyRunner::Abort() {
    m_Control.Stop();
}

bool CStudyRunner::IsComplete() const {
    const std::lock_guard lock(m_Mutex);
    return IsOver() && !m_bStoppedEarly && m_Faults.empty();
}

bool CStudyRunner::WasAborted() const {
    const std::lock_guard lock(m_Mutex);
    return m_bStoppedEarly;
}

std::size_t CStudyRunner::DoneCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_Results.size();
}

std::size_t CStudyRunner::AllCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_nAll;
}

std::size_t CStudyRunner::RunCount() const {
    const std::lock_guard lock(m_Mutex);
    return m_nRun;
}

CStudyResults CStudyRunner::Results() const {
    CStudyResults summary{*m_Study.Inputs().m_Inputs, m_Study.Request().m_Shard, {}};
    {
        const std::lock_guard lock(m_Mutex);
        summary.m_Results = m_Results;
    }
    std::stable_sort(summary.m_Results.begin(), summary.m_Results.end(),
                     [](const CStudyResult& a, const CStudyResult& b) {
                         return a.m_nSetting != b.m_nSetting ? a.m_nSetting < b.m_nSetting
                                                             : a.m_Seed.m_nSeed < b.m_Seed.m_nSeed;
                     });
    return summary;
}

std::vector<CStudyFault> CStudyRunner::Faults() const {
    const std::lock_guard lock(m_Mutex);
    return m_Faults;
}

void CStudyRunner::Add(const CWorkItem& item) {
    std::optional<CSeedResult> result = m_Study.ReadResult(item);
    const std::lock_guard lock(m_Mutex);
    if (result)
        m_Results.push_back({item.m_nSetting, std::move(*result)});
}

void CStudyRunner::Run() {
    if (std::optional<CStudyFault> fault = m_Study.Prepare()) {
        const std::lock_guard lock(m_Mutex);
        m_Faults.push_back(std::move(*fault));
        m_bOver = true;
        return;
    }
    {
        const std::lock_guard lock(m_Mutex);
        m_nAll = m_Study.Work().size();
    }
    const std::vector<CWorkItem>& missing = m_Study.Missing();
    for (const CWorkItem& item : m_Study.Work())
        if (std::find(missing.begin(), missing.end(), item) == missing.end())
            Add(item);
    const std::vector<CExperimentEnd> outcomes = m_Study.RunMissing(
        m_Control, [] { return false; }, [](std::size_t) {},
        [&](std::size_t k) {
            Add(missing[k]);
            const std::lock_guard lock(m_Mutex);
            ++m_nRun;
        });
    const std::lock_guard lock(m_Mutex);
    bool failed = false;
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        if (outcomes[k].m_bFinished)
            continue;
        if (outcomes[k].m_Unwritten.empty()) {
            m_bStoppedEarly = true;
            continue;
        }
        for (const CDocuFailure& failure : outcomes[k].m_Unwritten)
            m_Faults.emplace_back(failure);
        failed = true;
    }
    if (!m_bStoppedEarly && !failed) {
        std::variant<CStudyResults, CFileRejection> summary = m_Study.Summary();
        if (const auto* rejection = std::get_if<CFileRejection>(&summary))
            m_Faults.emplace_back(*rejection);
        else
            for (CDocuFailure& failure :
                 SaveSweepFiles(m_Study.Request().m_Out, std::get<CStudyResults>(summary)))
                m_Faults.emplace_back(std::move(failure));
    }
    m_bOver.store(true, std::memory_order_release);
}
