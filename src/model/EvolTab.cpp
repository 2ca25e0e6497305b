#include "model/EvolTab.h"

#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "model/WindowExperiment.h"

void CEvolTab::ShowNumber(EEvolLabel label, std::int32_t number) {
    m_Page.SetCaption(label, std::to_string(number));
}

void CEvolTab::SetMode(std::uint8_t mode) {
    m_Mode = mode;
    m_Page.SetTimerEnabled(mode != MODE_IDLE);
}

void CEvolTab::Show() {
    ShowExperiment(WindowExperimentSetup(), nullptr);
}

void CEvolTab::ShowExperiment(const CExperimentSetup& setup, const CPopulationState* resumed) {
    // The experiment before reports what it could not write first.
    if (m_pExperiment)
        m_pExperiment->End();
    m_pExperiment.reset();
    m_Mode = MODE_IDLE;
    m_nCurrentRun = 1;
    m_nSuccessfulRuns = 0;
    m_nCurrentGeneration = 1;
    m_bOver = false;
    m_bStepped = false;
    m_PopulationFile.ShowStatus(false);
    m_Page.SetTimerEnabled(false);
    m_Page.SetButtonsEnabled(true);
    m_Page.SetDocuDir({});
    const CParameterValues& values = setup.m_Values;
    const std::int32_t stages = g_Trail.GetStageCount();
    ShowNumber(EEvolLabel::LabelEvolMaxFit1, stages);
    ShowNumber(EEvolLabel::LabelEvolMaxFit2, stages);
    ShowNumber(EEvolLabel::LabelEvolMaxRuns, values.numberEvolRuns);
    ShowNumber(EEvolLabel::LabelEvolMaxGen1, values.maxNumberGenerations);
    ShowNumber(EEvolLabel::LabelEvolMaxGen2, values.maxNumberGenerations);
    ShowNumber(EEvolLabel::LabelEvolPopulSize, values.populationSize);

    if (!CEvol::RejectParameters(values, setup.m_nStates).empty()) {
        // Values the engine cannot run: no experiment to drive.
        m_bOver = true;
        m_Page.SetButtonsEnabled(false);
        if (m_OnExperiment)
            m_OnExperiment(nullptr);
        return;
    }
    m_pExperiment = std::make_unique<CExperiment>(setup);
    if (values.docuLevel != DOCU_NONE)
        m_Page.SetDocuDir(g_DocuDir);
    m_pExperiment->AddObserver(WindowObserver());
    m_pExperiment->AddObserver(PageObserver());
    for (const CExperimentObserver& observer : m_Observers)
        m_pExperiment->AddObserver(observer);
    if (m_OnExperiment)
        m_OnExperiment(m_pExperiment.get());
    ClearPopulationGraph();
    if (resumed)
        m_pExperiment->Resume(*resumed);
    else
        m_pExperiment->Begin();

    CCanvas& fitness = m_Page.ImageEvolFitness;
    fitness.BrushColor = clGray;
    fitness.FillRect(0, 0, fitness.Width(), fitness.Height());
    m_pFitnessPoints.clear();
    NewFitnessCurve();
    if (resumed)
        ShowResumed();
}

// A resumed experiment reports no generation until its next step: the page
// shows the one it stands at, of its current run only.
void CEvolTab::ShowResumed() {
    m_nSuccessfulRuns = m_pExperiment->SuccessfulRuns();
    if (m_pExperiment->IsOver()) {
        ShowNumber(EEvolLabel::LabelEvolSuccessRuns, m_nSuccessfulRuns);
        return;
    }
    m_nCurrentRun = m_pExperiment->Run();
    m_nCurrentGeneration = m_pExperiment->Generation();
    m_nCurrentFitness = m_pExperiment->Fitness();
    ShowGeneration();
    DrawPopulation();
}

// Showing the page evaluates the first generation but leaves the window's
// genome the user's; from the first step on it follows the experiment. A run
// solved by that first generation ends at the first step without another
// one: its end shows it.
CExperimentObserver CEvolTab::WindowObserver() {
    CExperimentObserver observer;
    observer.m_OnGeneration = [this](int, int, int) { FollowInWindow(); };
    observer.m_OnRunEnd = [this](int, int, int) { FollowInWindow(); };
    return observer;
}

void CEvolTab::FollowInWindow() {
    if (!m_bStepped)
        return;
    m_PopulationFile.ShowStatus(true);
    if (m_bInBatch)
        m_bWindowBehind = true;
    else
        ShowInWindow(m_pExperiment->Evol());
}

CExperimentObserver CEvolTab::PageObserver() {
    CExperimentObserver observer;
    observer.m_OnRunStart = [this](int run, std::uint32_t) {
        if (run > 1)
            NewFitnessCurve();
    };
    observer.m_OnGeneration = [this](int run, int generation, int fitness) {
        m_nCurrentRun = run;
        m_nCurrentGeneration = generation;
        m_nCurrentFitness = fitness;
        ShowGeneration();
        // A run's first generation draws over the graph of the run before.
        if (generation > 1)
            ClearPopulationGraph();
        DrawPopulation();
    };
    observer.m_OnRunEnd = [this](int, int, int fitness) {
        if (fitness >= m_pExperiment->Evol().StageCount()) {
            m_nSuccessfulRuns = m_pExperiment->SuccessfulRuns();
            ShowNumber(EEvolLabel::LabelEvolSuccessRuns, m_nSuccessfulRuns);
        }
    };
    observer.m_OnOver = [this] { EndExperiment(); };
    return observer;
}

void CEvolTab::Leave() {
    SetMode(MODE_IDLE);
    if (m_pExperiment)
        m_pExperiment->End();
    m_pExperiment.reset();
}

// Without an experiment the buttons do nothing.
void CEvolTab::StepGeneration() {
    UserStep(MODE_GENERATION);
}

void CEvolTab::StepRun() {
    UserStep(MODE_RUN);
}

void CEvolTab::Start() {
    UserStep(MODE_ALL);
}

void CEvolTab::UserStep(std::uint8_t mode) {
    if (!m_pExperiment || m_bOver)
        return;
    m_bStepped = true;
    SetMode(mode);
}

void CEvolTab::Halt() {
    SetMode(MODE_IDLE);
}

void CEvolTab::Tick() {
    if (m_Mode == MODE_IDLE || !m_pExperiment)
        return;
    BeforeWindowExperimentStep(*m_pExperiment);
    switch (m_pExperiment->Step()) {
    case CExperiment::EStep::GENERATION:
        if (m_Mode == MODE_GENERATION)
            SetMode(MODE_IDLE);
        break;
    case CExperiment::EStep::NEXT_RUN:
        if (m_Mode == MODE_GENERATION || m_Mode == MODE_RUN)
            SetMode(MODE_IDLE);
        break;
    case CExperiment::EStep::OVER:
        break;
    }
}

int CEvolTab::TickFor(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    const CEvolPage::CBatch batch(m_Page);
    m_bInBatch = true;
    int ticks = 0;
    do {
        Tick();
        ++ticks;
    } while ((m_Mode == MODE_RUN || m_Mode == MODE_ALL) && m_pExperiment &&
             std::chrono::steady_clock::now() - start < budget);
    m_bInBatch = false;
    if (m_bWindowBehind && m_pExperiment) {
        m_bWindowBehind = false;
        ShowInWindow(m_pExperiment->Evol());
    }
    return ticks;
}

void CEvolTab::TimerTick() {
    if (g_AccelerateEvolution)
        TickFor(ACCELERATED_TICK_BUDGET);
    else
        Tick();
}

void CEvolTab::EndExperiment() {
    m_Mode = MODE_IDLE;
    m_Page.SetTimerEnabled(false);
    m_Page.SetButtonsEnabled(false);
    m_bOver = true;
}

void CEvolTab::ShowGeneration() {
    ShowNumber(EEvolLabel::LabelEvolCurrGeneration, m_nCurrentGeneration);
    ShowNumber(EEvolLabel::LabelEvolCurrEvolRun, m_nCurrentRun);
    ShowNumber(EEvolLabel::LabelEvolSuccessRuns, m_nSuccessfulRuns);
    ShowNumber(EEvolLabel::LabelEvolCurrFit, m_nCurrentFitness);
    CCanvas& canvas = m_Page.ImageEvolFitness;
    const double w = canvas.Width();
    const double h = canvas.Height();
    const std::int32_t stages = m_pExperiment->Evol().StageCount();
    const int x = static_cast<int>(w * m_nCurrentGeneration /
                                   m_pExperiment->Evol().Values().maxNumberGenerations);
    const int y =
        stages == 0 ? 1
                    : static_cast<int>((1.0 - static_cast<double>(m_nCurrentFitness) / stages) * h);
    canvas.LineTo(x, y);
    m_pFitnessPoints.push_back(CLocation{x, y});
}

void CEvolTab::NewFitnessCurve() {
    CCanvas& canvas = m_Page.ImageEvolFitness;
    const int h = canvas.Height();
    canvas.MoveTo(0, h);
    canvas.PenColor = clAqua;
    for (const CLocation& point : m_pFitnessPoints)
        canvas.LineTo(point.m_X, point.m_Y);
    canvas.PenColor = clYellow;
    m_pFitnessPoints.clear();
    m_pFitnessPoints.push_back(CLocation{0, h});
    canvas.MoveTo(0, h);
}

void CEvolTab::ClearPopulationGraph() {
    if (g_AccelerateEvolution)
        return;
    CCanvas& canvas = m_Page.ImageEvolPop;
    canvas.BrushColor = clGray;
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
}

void CEvolTab::DrawPopulation() {
    const CEvol& evol = m_pExperiment->Evol();
    const std::int32_t stages = evol.StageCount();
    if (stages == 0 || g_AccelerateEvolution)
        return;
    CCanvas& canvas = m_Page.ImageEvolPop;
    const double w = canvas.Width();
    const double h = canvas.Height();
    canvas.PenColor = clYellow;
    for (std::int32_t i = 0; i < evol.m_nPopulationSize; ++i) {
        const int x = static_cast<int>(w / evol.m_nPopulationSize * i);
        const int y = static_cast<int>(
            (1.0 - static_cast<double>(evol.m_pPopulation[i].m_nFitness) / stages) * h);
        canvas.MoveTo(x, static_cast<int>(h));
        canvas.LineTo(x, y);
    }
}

void CEvolTab::ToggleAccelerate() {
    g_AccelerateEvolution = !g_AccelerateEvolution;
    m_Page.SetLabelPopGraphicsVisible(g_AccelerateEvolution);
}
