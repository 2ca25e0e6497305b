/*
 * Drives an evolution experiment on g_Evol from a page's buttons and timer. Show resets the
 * counters, sets the engine up and evaluates the first generation; the step and start buttons
 * merely choose a mode, which switches the timer on. Each Tick then looks at the fitness the
 * previous evaluation left in m_nCurrentFitness and either breeds one more generation or closes
 * the run and opens the next. After the last run EndExperiment locks the page until Show sets up
 * anew, and Leave releases the engine.
 */
#include "evolution/EvolTab.h"

#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "evolution/Parameter.h"
#include "platform/Random.h"

void CEvolTab::ShowNumber(EEvolLabel label, std::int32_t number) {
    m_Page.SetCaption(label, std::to_string(number));
}

void CEvolTab::SetMode(std::uint8_t mode) {
    m_Mode = mode;
    m_Page.SetTimerEnabled(mode != MODE_IDLE);
}

void CEvolTab::Show() {
    // Failures of an earlier experiment that are still unreported go out before Setup starts
    // another one.
    ReportDocuFailures();
    m_Mode = MODE_IDLE;
    m_nCurrentRun = 1;
    m_nSuccessfulRuns = 0;
    m_nCurrentGeneration = 1;
    m_bOver = false;
    m_Page.SetTimerEnabled(false);
    m_Page.SetButtonsEnabled(true);
    const std::int32_t stages = g_Trail.GetStageCount();
    ShowNumber(EEvolLabel::LabelEvolMaxFit1, stages);
    ShowNumber(EEvolLabel::LabelEvolMaxFit2, stages);
    ShowNumber(EEvolLabel::LabelEvolMaxRuns, g_Param.numberEvolRuns);
    ShowNumber(EEvolLabel::LabelEvolMaxGen1, g_Param.maxNumberGenerations);
    ShowNumber(EEvolLabel::LabelEvolMaxGen2, g_Param.maxNumberGenerations);
    ShowNumber(EEvolLabel::LabelEvolPopulSize, g_Param.populationSize);
    m_pStatistics.reset();

    g_Evol.AttachPopulationCanvas(m_bPopulationGraphShown ? &m_Page.ImageEvolPop : nullptr);
    if (!g_Evol.Setup()) {
        // Values the engine cannot run: no experiment to drive.
        m_bOver = true;
        m_Page.SetButtonsEnabled(false);
        return;
    }
    // Cleared only after a successful Setup, so a refused experiment has nothing to report on
    // Leave.
    m_bDocuReported = false;
    ShowFirstGeneration();

    CCanvas& fitness = m_Page.ImageEvolFitness;
    fitness.BrushColor = clGray;
    fitness.FillRect(0, 0, fitness.Width(), fitness.Height());
    m_pFitnessPoints.clear();
    NewFitnessCurve();

    if (g_Param.docuLevel != DOCU_NONE) {
        auto file = std::make_unique<CAppendFile>();
        // If the file cannot be created, m_pStatistics stays null and the experiment runs on
        // without statistics.
        if (g_Evol.DocuFiles().Create(*file, STATISTICS_FILE))
            m_pStatistics = std::move(file);
    }
}

void CEvolTab::ShowFirstGeneration() {
    // The generator's state is handed over before InitPopulation, so it is the one this run starts
    // from.
    if (m_Observer.m_OnRunStart)
        m_Observer.m_OnRunStart(m_nCurrentRun, g_Random.GetState());
    g_Evol.InitPopulation();
    EvaluateGeneration();
    ShowGeneration();
    g_Evol.DrawPopulation();
    g_Evol.DocumentGeneration(m_nCurrentRun);
}

// The genome holds the generation's best, so that "Genom speichern" during an
// experiment saves it; no draw depends on the genome after the set-up.
void CEvolTab::EvaluateGeneration() {
    m_nCurrentFitness = g_Evol.Evaluate();
    g_Evol.BestToGenome();
}

void CEvolTab::Leave() {
    SetMode(MODE_IDLE);
    // The failures are read from g_Evol, hence before its release.
    ReportDocuFailures();
    g_Evol.Release();
    m_pStatistics.reset();
}

// A released engine is not driven: the buttons act only on an open experiment.
void CEvolTab::StepGeneration() {
    if (g_Evol.IsSetUp() && !m_bOver)
        SetMode(MODE_GENERATION);
}

void CEvolTab::StepRun() {
    if (g_Evol.IsSetUp() && !m_bOver)
        SetMode(MODE_RUN);
}

void CEvolTab::Start() {
    if (g_Evol.IsSetUp() && !m_bOver)
        SetMode(MODE_ALL);
}

void CEvolTab::Halt() {
    SetMode(MODE_IDLE);
}

void CEvolTab::Tick() {
    if (m_Mode == MODE_IDLE || !g_Evol.IsSetUp())
        return;
    const std::int32_t stages = g_Trail.GetStageCount();
    // Counted once per run: a fitness that reaches all stages also fails the test below, so this
    // same tick closes the run.
    if (m_nCurrentFitness >= stages) {
        ++m_nSuccessfulRuns;
        ShowNumber(EEvolLabel::LabelEvolSuccessRuns, m_nSuccessfulRuns);
    }
    // Generation 1 was evaluated when the run opened. With a maximum of 3, two ticks breed
    // generations 2 and 3 and a third closes the run.
    if (m_nCurrentFitness < stages && m_nCurrentGeneration < g_Param.maxNumberGenerations) {
        ++m_nCurrentGeneration;
        g_Evol.NextGeneration();
        EvaluateGeneration();
        ShowGeneration();
        g_Evol.DrawPopulation();
        g_Evol.DocumentGeneration(m_nCurrentRun);
        if (m_Mode == MODE_GENERATION)
            SetMode(MODE_IDLE);
        return;
    }
    WriteStatistics(m_nCurrentRun, m_nCurrentGeneration, m_nCurrentFitness);
    g_Evol.BestToGenome();
    if (m_nCurrentRun >= g_Param.numberEvolRuns) {
        EndExperiment();
        return;
    }
    ++m_nCurrentRun;
    m_nCurrentGeneration = 1;
    NewFitnessCurve();
    ShowFirstGeneration();
    // Closing a run has already shown the next run's first generation, so a single generation step
    // ends here as well.
    if (m_Mode == MODE_GENERATION || m_Mode == MODE_RUN)
        SetMode(MODE_IDLE);
}

// Ticks at least once and checks the time only between ticks, so the last one may overrun: with a
// budget of 20 ms and ticks of 15 ms, two run and take 30 ms. A generation step leaves after one
// tick.
int CEvolTab::TickFor(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    int ticks = 0;
    do {
        Tick();
        ++ticks;
    } while ((m_Mode == MODE_RUN || m_Mode == MODE_ALL) && g_Evol.IsSetUp() &&
             std::chrono::steady_clock::now() - start < budget);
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
    // Written before ReportDocuFailures, so that a failure to save this file is reported too.
    g_Evol.WriteBlindHits();
    m_Page.SetTimerEnabled(false);
    m_Page.SetButtonsEnabled(false);
    // The engine stays set up here, so this flag is what keeps the buttons from starting ticks
    // that would write the last run's statistics again.
    m_bOver = true;
    ReportDocuFailures();
}

void CEvolTab::ReportDocuFailures() {
    if (m_bDocuReported)
        return;
    // Set before the observer is called, so a nested call during the report returns at once.
    m_bDocuReported = true;
    const std::vector<CDocuFailure>& failed = g_Evol.DocuFiles().Failed();
    if (!failed.empty() && m_Observer.m_OnDocuFailures)
        m_Observer.m_OnDocuFailures(failed);
}

void CEvolTab::ShowGeneration() {
    ShowNumber(EEvolLabel::LabelEvolCurrGeneration, m_nCurrentGeneration);
    ShowNumber(EEvolLabel::LabelEvolCurrEvolRun, m_nCurrentRun);
    ShowNumber(EEvolLabel::LabelEvolSuccessRuns, m_nSuccessfulRuns);
    ShowNumber(EEvolLabel::LabelEvolCurrFit, m_nCurrentFitness);
    CCanvas& canvas = m_Page.ImageEvolFitness;
    const double w = canvas.Width();
    const double h = canvas.Height();
    const std::int32_t stages = g_Trail.GetStageCount();
    const int x = static_cast<int>(w * m_nCurrentGeneration / g_Param.maxNumberGenerations);
    // Fitness 0 lies at the bottom edge and full fitness at the top: 20 of 80 stages on a height
    // of 200 gives y = 150. A trail without stages gets a fixed y instead of a division by zero.
    const int y =
        stages == 0 ? 1
                    : static_cast<int>((1.0 - static_cast<double>(m_nCurrentFitness) / stages) * h);
    canvas.LineTo(x, y);
    m_pFitnessPoints.push_back(CLocation{x, y});
    if (m_Observer.m_OnGeneration)
        m_Observer.m_OnGeneration(m_nCurrentRun, m_nCurrentGeneration, m_nCurrentFitness);
}

// Redraws the finished run's curve in aqua from its stored points, then leaves the pen yellow at
// the bottom left for the next run.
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
    // The redrawing left the pen at the old curve's end, and ShowGeneration's LineTo would go on
    // from there.
    canvas.MoveTo(0, h);
}

void CEvolTab::WriteStatistics(std::int32_t run, std::int32_t generation, std::int32_t fitness) {
    // Told before the checks below, so the observer hears of a run's end even without a statistics
    // file.
    if (m_Observer.m_OnRunEnd)
        m_Observer.m_OnRunEnd(run, generation, fitness);
    if (g_Param.docuLevel == DOCU_NONE || !m_pStatistics)
        return;
    const std::string line = StatisticsLine(run, generation, fitness) + std::string(DOCU_LINE_END);
    if (!g_Evol.DocuFiles().Append(*m_pStatistics, STATISTICS_FILE, line))
        m_pStatistics.reset();
}

void CEvolTab::ToggleAccelerate() {
    // TimerTick reads the flag afresh, so a switch during an experiment takes effect at the next
    // timer event.
    g_AccelerateEvolution = !g_AccelerateEvolution;
    m_Page.SetLabelPopGraphicsVisible(g_AccelerateEvolution);
}
