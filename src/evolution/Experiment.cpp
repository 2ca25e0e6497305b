#include "evolution/Experiment.h"

CExperiment::CExperiment(const CExperimentSetup& setup) : m_Evol(setup) {}

void CExperiment::AddObserver(CExperimentObserver observer) {
    m_Observers.push_back(std::move(observer));
}

void CExperiment::Begin() {
    FirstGeneration();
    if (m_Evol.Values().docuLevel != DOCU_NONE) {
        auto file = std::make_unique<CAppendFile>();
        if (m_Evol.DocuFiles().Create(*file, STATISTICS_FILE))
            m_pStatistics = std::move(file);
    }
}

CExperiment::EStep CExperiment::Step() {
    if (m_bOver || m_bEnded)
        return EStep::OVER;
    const std::int32_t stages = m_Evol.StageCount();
    const bool solved = m_nCurrentFitness >= stages;
    if (solved)
        ++m_nSuccessfulRuns;
    if (!solved && m_nCurrentGeneration < m_Evol.Values().maxNumberGenerations) {
        ++m_nCurrentGeneration;
        m_Evol.NextGeneration();
        EvaluateGeneration();
        return EStep::GENERATION;
    }
    EndRun();
    if (m_nCurrentRun >= m_Evol.Values().numberEvolRuns) {
        Finish();
        return EStep::OVER;
    }
    ++m_nCurrentRun;
    m_nCurrentGeneration = 1;
    FirstGeneration();
    return EStep::NEXT_RUN;
}

void CExperiment::End() {
    ReportDocuFailures();
    m_pStatistics.reset();
    m_bEnded = true;
}

void CExperiment::FirstGeneration() {
    const std::uint32_t state = m_Evol.Random().GetState();
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnRunStart)
            observer.m_OnRunStart(m_nCurrentRun, state);
    m_Evol.InitPopulation();
    EvaluateGeneration();
}

void CExperiment::EvaluateGeneration() {
    m_nCurrentFitness = m_Evol.Evaluate();
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnGeneration)
            observer.m_OnGeneration(m_nCurrentRun, m_nCurrentGeneration, m_nCurrentFitness);
    m_Evol.DocumentGeneration(m_nCurrentRun);
}

void CExperiment::EndRun() {
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnRunEnd)
            observer.m_OnRunEnd(m_nCurrentRun, m_nCurrentGeneration, m_nCurrentFitness);
    if (!m_pStatistics)
        return;
    const std::string line =
        StatisticsLine(m_nCurrentRun, m_nCurrentGeneration, m_nCurrentFitness) +
        std::string(DOCU_LINE_END);
    if (!m_Evol.DocuFiles().Append(*m_pStatistics, STATISTICS_FILE, line))
        m_pStatistics.reset();
}

void CExperiment::Finish() {
    m_Evol.WriteBlindHits();
    m_bOver = true;
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnOver)
            observer.m_OnOver();
    ReportDocuFailures();
}

void CExperiment::ReportDocuFailures() {
    if (m_bDocuReported)
        return;
    m_bDocuReported = true;
    const std::vector<CDocuFailure>& failed = m_Evol.DocuFiles().Failed();
    if (failed.empty())
        return;
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnDocuFailures)
            observer.m_OnDocuFailures(failed);
}
