#include "evolution/Experiment.h"

CExperiment::CExperiment(const CExperimentSetup& setup)
    : m_Evol(setup), m_TrailSha256(TrailDigest(setup)), m_GenomeSha256(StartGenomeDigest(setup)) {}

void CExperiment::AddObserver(CExperimentObserver observer) {
    m_Observers.push_back(std::move(observer));
}

void CExperiment::Begin() {
    FirstGeneration();
    OpenStatistics();
}

void CExperiment::OpenStatistics() {
    if (m_Evol.Values().docuLevel == DOCU_NONE)
        return;
    auto file = std::make_unique<CAppendFile>();
    if (m_Evol.DocuFiles().Create(*file, STATISTICS_FILE))
        m_pStatistics = std::move(file);
}

void CExperiment::Resume(const CPopulationState& state) {
    // Still the experiment the file was made from, whatever genome the
    // setup brought where it plays no part.
    m_TrailSha256 = state.m_TrailSha256;
    m_GenomeSha256 = state.m_GenomeSha256;
    m_Evol.Thaw(state);
    m_Evol.SetMarkRuleUsage(state.m_bMarkRuleUsage);
    m_nCurrentRun = state.m_nRun;
    m_nCurrentGeneration = state.m_nGeneration;
    m_nCurrentFitness = state.m_nFitness;
    m_Runs = state.m_Runs;
    m_RunStartState = state.m_RunStartState;
    m_nSuccessfulRuns = 0;
    std::string lines;
    for (std::size_t k = 0; k < m_Runs.size(); ++k) {
        const CFrozenRun& run = m_Runs[k];
        const auto number = static_cast<std::int32_t>(k + 1);
        if (run.m_nFitness >= m_Evol.StageCount())
            ++m_nSuccessfulRuns;
        for (const CExperimentObserver& observer : m_Observers) {
            if (observer.m_OnRunStart)
                observer.m_OnRunStart(number, run.m_StartState);
            if (observer.m_OnRunEnd)
                observer.m_OnRunEnd(number, run.m_nGenerations, run.m_nFitness);
        }
        lines +=
            StatisticsLine(number, run.m_nGenerations, run.m_nFitness) + std::string(DOCU_LINE_END);
    }
    OpenStatistics();
    if (m_pStatistics && !lines.empty() &&
        !m_Evol.DocuFiles().Append(*m_pStatistics, STATISTICS_FILE, lines))
        m_pStatistics.reset();
    if (state.m_bOver) {
        Finish();
        return;
    }
    for (const CExperimentObserver& observer : m_Observers)
        if (observer.m_OnRunStart)
            observer.m_OnRunStart(m_nCurrentRun, m_RunStartState);
}

CPopulationState CExperiment::Freeze() const {
    CPopulationState state;
    state.m_TrailSha256 = m_TrailSha256;
    state.m_GenomeSha256 = m_GenomeSha256;
    state.m_Values = m_Evol.Values();
    state.m_nStates = m_Evol.States();
    state.m_bMarkRuleUsage = m_Evol.MarkRuleUsage();
    state.m_nRun = m_nCurrentRun;
    state.m_nGeneration = m_nCurrentGeneration;
    state.m_nFitness = m_nCurrentFitness;
    state.m_bOver = m_bOver;
    state.m_RunStartState = m_RunStartState;
    state.m_Runs = m_Runs;
    m_Evol.Freeze(state);
    return state;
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
    m_RunStartState = state;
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
    m_Runs.push_back({m_RunStartState, m_nCurrentGeneration, m_nCurrentFitness});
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
