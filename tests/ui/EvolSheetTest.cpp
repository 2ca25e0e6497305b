// The page "Evolution": what showing and leaving do, the four buttons, loads
// while the page is shown, and whole experiments through "Start" against
// zorbel-cli evolve on the same inputs.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "UiFixture.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Documentation.h"
#include "evolution/Evol.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "model/EvolTab.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"
#include "ui/EvolSheet.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/TestSheet.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/RadioGroup.h"

namespace {
TTabSheetEvolution& Page() {
    return *Form1->TabSheetEvolution;
}

void ShowPage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetEvolution);
}

QString Text(EEvolLabel label) {
    return Page().Label(label)->text();
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

int EnabledButtons() {
    int enabled = 0;
    for (QPushButton* button : {Page().ButtonEvolGen, Page().ButtonEvolRun, Page().ButtonEvolStart,
                                Page().ButtonEvolHalt})
        enabled += button->isEnabled();
    return enabled;
}

bool ButtonsEnabled() {
    return EnabledButtons() == 4;
}

// One stage that no ant reaches: every run goes on to its last generation.
CTrailDocument UnreachableTrail() {
    CTrailDocument trail;
    trail.m_Stages.push_back(CStage{16, 16, 0});
    return trail;
}

// On a trail no ant solves, with the most generations: "Start" runs a few.
void StartAnEndlessExperiment() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.maxNumberGenerations = MAX_COUNT_VALUE;
    g_Param.populationSize = 20;
    g_Param.numberParents = 4;
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.m_nCurrentGeneration >= 3);
}

// Two stages straight east of the start and one that no ant reaches: the
// all-zero genome, which walks straight on, reaches two of the three.
CTrailDocument StraightOnTrail() {
    CTrailDocument trail;
    trail.m_Stages = {CStage{0, 3, 5}, CStage{0, 6, 5}, CStage{16, 16, 0}};
    return trail;
}

// StraightOnTrail under a population of the all-zero genome that stays so:
// every generation's best fitness F is 2 of S = 3, so the curve lies at
// y = (1 - 2 / 3) * 140 = 46, at x = 350 * G / 4 for generation G.
constexpr int CURVE_Y = 46;
void UseStraightOnExperiment() {
    g_Trail.TakeDocument(StraightOnTrail());
    g_Param.numberEvolRuns = 2;
    g_Param.maxNumberGenerations = 4;
    g_Param.mutationRatePercent = 0;
    g_Param.startGenome = START_CURRENT;
}

TColor CurvePixel(int x, int y) {
    return Page().ImageEvolFitness->Canvas().Pixel(x, y);
}

// One state that turns right at every view: the ant circles on four cells
// around the start and reaches none of the stages of StraightOnTrail.
std::string CirclingGenome() {
    CGenDocument genome;
    genome.m_NoOfStates = 1;
    for (CRule& rule : genome.m_Rules[0])
        rule.m_Turn = 3;
    return FormatGenFile(genome);
}

// The first individual of the highest fitness in the population, as a genome file.
QByteArray BestIndividual() {
    const CEvol& evol = g_EvolTab.Experiment()->Evol();
    const CEvAnt* best = &evol.m_pPopulation.front();
    for (const CEvAnt& individual : evol.m_pPopulation)
        if (individual.m_nFitness > best->m_nFitness)
            best = &individual;
    return QByteArray::fromStdString(FormatPackedGenome(best->Genome(), evol.States(), true));
}

QString Fixture(const char* name) {
    return QStringLiteral(ZORBEL_FIXTURE_DIR "/") + QLatin1String(name);
}

// zorbel-cli evolve documenting into the directory; its final genome is not
// left there, so that the directory holds the documentation alone.
void RunCommandLine(const QString& trail, const QString& parameters, const QString& docu,
                    QByteArray& finalGenome) {
    const QString final = QDir(docu).filePath(QStringLiteral("final.gen"));
    QProcess cli;
    cli.start(QStringLiteral(ZORBEL_CLI), {"evolve", trail, "--params", parameters, "--docu", docu,
                                           "--final-genome", final, "--quiet"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    finalGenome = ReadAll(final);
    QFile::remove(final);
}
} // namespace

class EvolSheetTest : public CUiTest {
    Q_OBJECT
private slots:
    // Each test documents into a directory of its own.
    void init();
    void cleanup();
    void showingStartsAnExperiment();
    void generationAtTheLastGenerationEndsTheRun();
    void haltThenStartGoesOn();
    void leavingThePageEndsTheExperiment();
    void loadsWhileShownStartANewExperiment();
    void unwritableDocumentationIsNamedInOneMessage();
    void genomeLoadedWhileShownStartsTheExperimentFromIt();
    void genomeSavedDuringAnExperimentIsTheGenerationsBest();
    void experimentKeepsTheDocumentationDirectoryItStartedWith();
    void fitnessCurveAtKnownPixels();
    void showingAgainStartsANewCurve();
    void showingAfterTheEndEnablesTheButtons();
    void generationDuringStartMakesTheNextTickTheLast();
    void documentationNoneLeavesStatisticsUntouched();
    void startRunsTheExperimentOfTheCommandLine_data();
    void startRunsTheExperimentOfTheCommandLine();
    void anExperimentThatChangesTheGenomeMarksIt();
    void showingThePageChangesNoGenome();
    void startOnARunSolvedWhenShownGivesTheGenomeItsBest();
    void startedInTheHomeFolderItDocumentsInAFolderOfItsOwn();
    void slowMotionMakesOneGenerationPerQuarterSecond();

private:
    void Open(QAction* action, const QString& path);

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void EvolSheetTest::init() {
    CUiTest::init();
    m_Dir = std::make_unique<QTemporaryDir>();
    g_DocuDir = m_Dir->path().toStdString() + "/";
}

void EvolSheetTest::cleanup() {
    CUiTest::cleanup();
    m_Dir.reset();
}

void EvolSheetTest::Open(QAction* action, const QString& path) {
    m_Ui->m_Open.Answer(path.toStdString());
    action->trigger();
}

void EvolSheetTest::showingStartsAnExperiment() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.numberEvolRuns = 3;
    g_Param.maxNumberGenerations = 40;
    g_Param.populationSize = 25;
    g_Param.numberParents = 5;
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxRuns), QStringLiteral("9999"));
    ShowPage();
    QVERIFY(g_EvolTab.Experiment());
    QVERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(Form1->TimerEvolve->interval(), 5);
    QVERIFY(ButtonsEnabled());
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxFit1), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxFit2), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxRuns), QStringLiteral("3"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxGen1), QStringLiteral("40"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxGen2), QStringLiteral("40"));
    QCOMPARE(Text(EEvolLabel::LabelEvolPopulSize), QStringLiteral("25"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrEvolRun), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolSuccessRuns), QStringLiteral("0"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrFit), QStringLiteral("0"));
    // The page shows the experiment's own graphs.
    QCOMPARE(&Page().ImageEvolFitness->Canvas(), &g_EvolTab.Page().ImageEvolFitness);
    QCOMPARE(&Page().ImageEvolPop->Canvas(), &g_EvolTab.Page().ImageEvolPop);
    QCOMPARE(Page().ImageEvolFitness->Canvas().Pixel(200, 10), clGray);
    QVERIFY(QFile::exists(m_Dir->filePath(QStringLiteral("statistics.txt"))));
}

void EvolSheetTest::generationAtTheLastGenerationEndsTheRun() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.numberEvolRuns = 2;
    g_Param.maxNumberGenerations = 3;
    g_Param.docuLevel = DOCU_STATISTICS;
    ShowPage();
    for (const char* generation : {"2", "3"}) {
        Click(Page().ButtonEvolGen);
        QVERIFY(Form1->TimerEvolve->isActive());
        QTRY_VERIFY(!Form1->TimerEvolve->isActive());
        QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QString(generation));
    }
    // One click ends the run and shows the next run's first generation.
    Click(Page().ButtonEvolGen);
    QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrEvolRun), QStringLiteral("2"));
    const QString statistics = m_Dir->filePath(QStringLiteral("statistics.txt"));
    QCOMPARE(ReadAll(statistics),
             QByteArray("Evolutionslauf 1 beendet nach 3 Generationen. Erreichte Fitness: 0\r\n"));
    // "Evolutionslauf" runs the last run to its end, and the experiment is over.
    Click(Page().ButtonEvolRun);
    QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    QVERIFY(g_EvolTab.IsOver());
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("3"));
    for (QPushButton* button : {Page().ButtonEvolGen, Page().ButtonEvolRun, Page().ButtonEvolStart,
                                Page().ButtonEvolHalt})
        QVERIFY(!button->isEnabled());
    QCOMPARE(ReadAll(statistics).count('\n'), 2);
}

void EvolSheetTest::haltThenStartGoesOn() {
    StartAnEndlessExperiment();
    Click(Page().ButtonEvolHalt);
    QVERIFY(!Form1->TimerEvolve->isActive());
    const int generation = g_EvolTab.m_nCurrentGeneration;
    const std::vector<CLocation> curve = g_EvolTab.m_pFitnessPoints;
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QString::number(generation));
    QTest::qWait(30);
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, generation);
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.m_nCurrentGeneration > generation + 2);
    Click(Page().ButtonEvolHalt);
    QCOMPARE(g_EvolTab.m_nCurrentRun, 1);
    // The same curve goes on.
    const std::vector<CLocation>& now = g_EvolTab.m_pFitnessPoints;
    QVERIFY(std::equal(curve.begin(), curve.end(), now.begin()));
    QCOMPARE(int(now.size()), g_EvolTab.m_nCurrentGeneration);
}

void EvolSheetTest::leavingThePageEndsTheExperiment() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.maxNumberGenerations = MAX_COUNT_VALUE;
    g_Param.numberParents = 0;
    g_Param.populationSize = 10;
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.m_nCurrentGeneration >= 2);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    QVERIFY(!g_EvolTab.Experiment());
    QVERIFY(!Form1->TimerEvolve->isActive());
    QVERIFY(ButtonsEnabled()); // as left
    // A button of the left page drives no engine.
    const int generation = g_EvolTab.m_nCurrentGeneration;
    for (QPushButton* button :
         {Page().ButtonEvolGen, Page().ButtonEvolRun, Page().ButtonEvolStart}) {
        button->click();
        QVERIFY(!Form1->TimerEvolve->isActive());
    }
    QTest::qWait(20);
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, generation);
    QCOMPARE(ReadAll(m_Dir->filePath(QStringLiteral("statistics.txt"))), QByteArray());
    QVERIFY(!QFile::exists(m_Dir->filePath(QStringLiteral("blindHits.txt"))));
    // Shown again: a new experiment.
    ShowPage();
    QVERIFY(g_EvolTab.Experiment());
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, 1);
}

void EvolSheetTest::loadsWhileShownStartANewExperiment() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.maxNumberGenerations = 50;
    ShowPage();
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("2"));

    Open(Form1->Parcoursdateiffnen1, Fixture("experiment.trl"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxFit1), QString::number(g_Trail.GetStageCount()));
    QVERIFY(g_Trail.GetStageCount() > 1);
    QVERIFY(g_EvolTab.Experiment());

    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("2"));
    Open(Form1->Parameterffnen1, Fixture("experiments/stage-genomes/params.par"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolMaxGen2), QStringLiteral("25"));
    QCOMPARE(Text(EEvolLabel::LabelEvolPopulSize), QStringLiteral("30"));
    QVERIFY(ButtonsEnabled());
}

void EvolSheetTest::unwritableDocumentationIsNamedInOneMessage() {
    Open(Form1->Parcoursdateiffnen1, Fixture("experiment.trl"));
    Open(Form1->Parameterffnen1, Fixture("experiments/stage-genomes/params.par"));
    const QString missing = m_Dir->filePath(QStringLiteral("missing"));
    g_DocuDir = missing.toStdString() + "/";
    // The Parameter page gives the genome its number of states.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    // The experiment went on to its last run.
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrEvolRun), QStringLiteral("3"));
    QString expected =
        QStringLiteral("Diese Dokumentationsdateien konnten nicht geschrieben werden:");
    for (const char* name : {"evol0001.gen", "statistics.txt", "evol0002.gen", "evol0003.gen",
                             "evol0005.gen", "evol0006.gen", "evol0007.gen"})
        expected += QStringLiteral("\n%1/%2: Verzeichnis existiert nicht").arg(missing, name);
    QCOMPARE(m_Ui->m_Messages, QStringList{expected});
    // Leaving the page and showing it again name nothing a second time.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QCOMPARE(m_Ui->m_Messages.size(), 1);
}

void EvolSheetTest::genomeLoadedWhileShownStartsTheExperimentFromIt() {
    g_Trail.TakeDocument(StraightOnTrail());
    g_Param.maxNumberGenerations = 50;
    // Through the Parameter page: no mutation, start from the current genome.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    QLineEdit* mutation = Form1->TabSheetParameter->EditMutationRatePercent;
    mutation->clear();
    QTest::keyClicks(mutation, "0");
    QTest::mouseClick(Form1->TabSheetParameter->RadioGroupStartGenome->Item(START_CURRENT),
                      Qt::LeftButton);
    QCOMPARE(g_Param.startGenome, START_CURRENT);
    ShowPage();
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("2"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrFit), QStringLiteral("2"));

    const QString path = m_Dir->filePath(QStringLiteral("circling.gen"));
    WriteFile(path, CirclingGenome());
    Open(Form1->Genomffnen1, path);
    // The panel is narrower than the name in the test's font; its text is whole.
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: circling.gen");
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrFit), QStringLiteral("0"));
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("2"));
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrFit), QStringLiteral("0"));
    // Every individual is still the loaded genome.
    m_Ui->m_Save.Answer(m_Dir->filePath(QStringLiteral("saved.gen")).toStdString());
    Form1->Genomspeichern1->trigger();
    QCOMPARE(ReadAll(m_Dir->filePath(QStringLiteral("saved.gen"))),
             QByteArray::fromStdString(CirclingGenome()));
}

void EvolSheetTest::genomeSavedDuringAnExperimentIsTheGenerationsBest() {
    Open(Form1->Parcoursdateiffnen1, Fixture("experiment.trl"));
    Open(Form1->Parameterffnen1, Fixture("experiments/stage-genomes/params.par"));
    ShowPage();
    const QString saved = m_Dir->filePath(QStringLiteral("saved.gen"));
    const QByteArray before = QByteArray::fromStdString(FormatGenFile(g_Gen.ToDocument()));
    for (int generation = 1; generation <= 6; ++generation) {
        if (generation > 1) {
            Click(Page().ButtonEvolGen);
            QTRY_VERIFY(!Form1->TimerEvolve->isActive());
        }
        QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QString::number(generation));
        m_Ui->m_Save.Answer(saved.toStdString());
        Form1->Genomspeichern1->trigger();
        // Until the first step the genome is the user's.
        QCOMPARE(ReadAll(saved), generation == 1 ? before : BestIndividual());
    }
}

void EvolSheetTest::experimentKeepsTheDocumentationDirectoryItStartedWith() {
    const QString trail = Fixture("experiment.trl");
    const QString parameters = Fixture("experiments/stage-genomes/params.par");
    QTemporaryDir cliDir;
    QByteArray finalGenome;
    RunCommandLine(trail, parameters, cliDir.path(), finalGenome);

    Open(Form1->Parcoursdateiffnen1, trail);
    Open(Form1->Parameterffnen1, parameters);
    ShowPage();
    Click(Page().ButtonEvolGen);
    QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    QTemporaryDir savedDir;
    m_Ui->m_Save.Answer(savedDir.filePath(QStringLiteral("moved.par")).toStdString());
    Form1->Parameterspeichern1->trigger();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    QCOMPARE(Contents(m_Dir->path()), Contents(cliDir.path()));
    QCOMPARE(QDir(savedDir.path()).entryList(QDir::Files), QStringList{"moved.par"});
    // The next experiment documents where the parameters were saved.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QVERIFY(QFile::exists(savedDir.filePath(QStringLiteral("statistics.txt"))));
}

void EvolSheetTest::fitnessCurveAtKnownPixels() {
    UseStraightOnExperiment();
    ShowPage();
    for (int click = 0; click < 2; ++click) {
        Click(Page().ButtonEvolGen);
        QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    }
    // Generations 2 and 3 at F = 2 of 3: the current run's curve, yellow, in
    // the upper third; F / S drawn the wrong way up would lie at y = 93.
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrFit), QStringLiteral("2"));
    QCOMPARE(CurvePixel(200, CURVE_Y), clYellow);
    QCOMPARE(CurvePixel(200, CURVE_Y - 1), clGray);
    QCOMPARE(CurvePixel(200, 140 - CURVE_Y), clGray);
    // Generation 4, then the second run's generations 1 and 2: the finished
    // run aqua, the current one yellow from x = 87 to 175.
    for (int click = 0; click < 3; ++click) {
        Click(Page().ButtonEvolGen);
        QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    }
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrEvolRun), QStringLiteral("2"));
    QCOMPARE(CurvePixel(200, CURVE_Y), clAqua);
    QCOMPARE(CurvePixel(300, CURVE_Y), clAqua);
    QCOMPARE(CurvePixel(120, CURVE_Y), clYellow);
}

void EvolSheetTest::showingAgainStartsANewCurve() {
    UseStraightOnExperiment();
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.IsOver());
    // The last run's curve stays yellow, over the first run's.
    QCOMPARE(CurvePixel(200, CURVE_Y), clYellow);
    QCOMPARE(CurvePixel(120, CURVE_Y), clYellow);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QCOMPARE(CurvePixel(200, CURVE_Y), clGray);
    QCOMPARE(CurvePixel(120, CURVE_Y), clGray);
    // The next generation draws the new run alone, none of the old points.
    Click(Page().ButtonEvolGen);
    QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(CurvePixel(200, CURVE_Y), clGray);
    QCOMPARE(CurvePixel(300, CURVE_Y), clGray);
    QCOMPARE(g_EvolTab.m_pFitnessPoints.size(), size_t(2));
}

void EvolSheetTest::showingAfterTheEndEnablesTheButtons() {
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.maxNumberGenerations = 2;
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.IsOver());
    QCOMPARE(EnabledButtons(), 0);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QVERIFY(ButtonsEnabled());
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("2"));
}

void EvolSheetTest::generationDuringStartMakesTheNextTickTheLast() {
    StartAnEndlessExperiment();
    const int generation = g_EvolTab.m_nCurrentGeneration;
    Click(Page().ButtonEvolGen);
    QVERIFY(Form1->TimerEvolve->isActive());
    QTRY_VERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, generation + 1);
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QString::number(generation + 1));
}

void EvolSheetTest::documentationNoneLeavesStatisticsUntouched() {
    const QString statistics = m_Dir->filePath(QStringLiteral("statistics.txt"));
    WriteFile(statistics, "frühere Läufe\r\n");
    g_Trail.TakeDocument(UnreachableTrail());
    g_Param.numberEvolRuns = 2;
    g_Param.maxNumberGenerations = 2;
    // "Keine" chosen in the list of the Parameter page.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    QComboBox* docu = Form1->TabSheetParameter->ComboBoxDocu;
    docu->setFocus();
    QTest::keyClick(docu, Qt::Key_Home);
    QCOMPARE(g_Param.docuLevel, DOCU_NONE);
    ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.IsOver());
    QCOMPARE(ReadAll(statistics), QByteArray("frühere Läufe\r\n"));
}

void EvolSheetTest::startRunsTheExperimentOfTheCommandLine_data() {
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("accelerated");
    QTest::addColumn<bool>("loadedWhileShown");
    const QDir cases(Fixture("experiments"));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString parameters = cases.filePath(name + QStringLiteral("/params.par"));
        QTest::newRow(qPrintable(name + QStringLiteral(", one step per tick")))
            << parameters << false << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", accelerated")))
            << parameters << true << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", loaded while the page is shown")))
            << parameters << false << true;
    }
}

void EvolSheetTest::startRunsTheExperimentOfTheCommandLine() {
    QFETCH(QString, parameters);
    QFETCH(bool, accelerated);
    QFETCH(bool, loadedWhileShown);
    const QString trail = Fixture("experiment.trl");
    QTemporaryDir cliDir;
    QByteArray finalGenome;
    RunCommandLine(trail, parameters, cliDir.path(), finalGenome);

    // The user's way: both files through the menu, then the Parameter page
    // and the Evolution page; or both loaded while "Evolution" is shown, each
    // load starting afresh.
    if (loadedWhileShown) {
        // The experiment before the loads documents nothing of its own.
        g_Param.docuLevel = DOCU_NONE;
        ShowPage();
    }
    Open(Form1->Parcoursdateiffnen1, trail);
    Open(Form1->Parameterffnen1, parameters);
    if (!loadedWhileShown)
        Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    if (accelerated)
        Form1->Evolutionbeschleunigen1->trigger();
    if (!loadedWhileShown)
        ShowPage();
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    QVERIFY(!Form1->TimerEvolve->isActive());
    QCOMPARE(QByteArray::fromStdString(FormatGenFile(g_Gen.ToDocument())), finalGenome);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);

    const auto written = Contents(m_Dir->path());
    QVERIFY(!written.isEmpty());
    QCOMPARE(written, Contents(cliDir.path()));
}

void EvolSheetTest::anExperimentThatChangesTheGenomeMarksIt() {
    // From the loaded genome, unchanged by mutation, the genome stays the file's.
    const QString path = m_Dir->filePath(QStringLiteral("a.gen"));
    WriteFile(path, FormatGenFile(CGenDocument{}));
    Open(Form1->Genomffnen1, path);
    UseStraightOnExperiment();
    ShowPage();
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(g_EvolTab.m_nCurrentGeneration, 2);
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: a.gen");

    // From random genomes: showing the page leaves the genome the file's, the
    // first step gives it a generation's best, and the panel says so at once.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTest);
    g_Param.startGenome = START_RANDOM;
    ShowPage();
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: a.gen");
    QCOMPARE(FormatGenFile(g_Gen.ToDocument()), FormatGenFile(CGenDocument{}));
    Click(Page().ButtonEvolGen);
    QTRY_COMPARE(g_EvolTab.m_nCurrentGeneration, 2);
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: a.gen*");
    // And "Genom speichern" under the old name asks before it replaces the file.
    m_Ui->m_Answers.push_back(EAnswer::Cancel);
    m_Ui->m_Save.Answer(path.toStdString());
    Form1->Genomspeichern1->trigger();
    QCOMPARE(m_Ui->m_Questions,
             QStringList{QStringLiteral("„a.gen“ existiert bereits. Ersetzen?")});
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(FormatGenFile(CGenDocument{})));
}

void EvolSheetTest::showingThePageChangesNoGenome() {
    Open(Form1->Genomffnen1, QStringLiteral(ZORBEL_EXAMPLES_DIR "/follower.gen"));
    const std::string follower = FormatGenFile(g_Gen.ToDocument());
    const std::uint32_t draws = g_Random.GetState();
    ShowPage();
    // The population is set up and evaluated all the same.
    QCOMPARE(Text(EEvolLabel::LabelEvolCurrGeneration), QStringLiteral("1"));
    QVERIFY(g_EvolTab.Experiment() != nullptr);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetGenome);
    QCOMPARE(FormatGenFile(g_Gen.ToDocument()), follower);
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: follower.gen");
    QCOMPARE(g_Random.GetState(), draws);
}

// The first generation, evaluated on showing the page, solves the lesson's
// trail: "Start" only ends the run, and the genome still becomes its best.
void EvolSheetTest::startOnARunSolvedWhenShownGivesTheGenomeItsBest() {
    Open(Form1->Parcoursdateiffnen1, QStringLiteral(ZORBEL_EXAMPLES_DIR "/first-lesson.trl"));
    Open(Form1->Genomffnen1, QStringLiteral(ZORBEL_EXAMPLES_DIR "/follower.gen"));
    const std::string follower = FormatGenFile(g_Gen.ToDocument());
    ShowPage();
    QCOMPARE(g_EvolTab.m_nCurrentFitness, g_Trail.GetStageCount());
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: follower.gen");
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY(g_EvolTab.IsOver());
    QCOMPARE(g_StatusBar.PanelText(2), "Genom: follower.gen*");
    const CEvol& evol = g_EvolTab.Experiment()->Evol();
    CGen best;
    best.FromBytes(evol.States(), evol.Best().Genome());
    QCOMPARE(FormatGenFile(g_Gen.ToDocument()), FormatGenFile(best.ToDocument()));
}

void EvolSheetTest::startedInTheHomeFolderItDocumentsInAFolderOfItsOwn() {
    m_Ui.reset();
    QTemporaryDir home;
    const QString homePath = QDir(home.path()).canonicalPath();
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldDir = QDir::currentPath();
    qputenv("HOME", homePath.toUtf8());
    QVERIFY(QDir::setCurrent(homePath));
    m_Ui = std::make_unique<CUiFixture>();
    m_Ui->Start();
    qputenv("HOME", oldHome);
    QVERIFY(QDir::setCurrent(oldDir));

    const QString folder = homePath + QStringLiteral("/Zorbel/");
    QCOMPARE(QString::fromStdString(g_DocuDir), folder);
    // Nothing is made before an experiment documents.
    g_Param.docuLevel = DOCU_NONE;
    ShowPage();
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(Page().LabelEvolDocuDir->text(), QString());

    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTest);
    g_Param.docuLevel = DOCU_STATISTICS;
    ShowPage();
    QCOMPARE(Page().LabelEvolDocuDir->toolTip(), folder);
    QVERIFY(Page().LabelEvolDocuDir->text().startsWith(QStringLiteral("Dokumentation in:\n")));
    Click(Page().ButtonEvolRun);
    QTRY_VERIFY(g_EvolTab.IsOver());
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTest);
    // The home folder holds the program's folder only; the files are in it.
    QCOMPARE(QDir(homePath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("Zorbel")});
    QVERIFY(QFileInfo::exists(folder + QString::fromLatin1(STATISTICS_FILE)));
}

void EvolSheetTest::slowMotionMakesOneGenerationPerQuarterSecond() {
    Form1->Evolutionbeschleunigen1->trigger();
    Form1->Zeitlupe->trigger();
    QVERIFY(Form1->Zeitlupe->isChecked());
    QCOMPARE(Form1->TimerEvolve->interval(), 250);
    StartAnEndlessExperiment();
    // Each tick makes one generation, the acceleration notwithstanding.
    for (int tick = 0; tick < 3; ++tick) {
        const int generation = g_EvolTab.m_nCurrentGeneration;
        QMetaObject::invokeMethod(Form1->TimerEvolve, "timeout", Qt::DirectConnection);
        QCOMPARE(g_EvolTab.m_nCurrentGeneration, generation + 1);
    }
    Form1->Zeitlupe->trigger();
    QCOMPARE(Form1->TimerEvolve->interval(), 5);
}

ZORBEL_UI_TEST_MAIN(EvolSheetTest)
#include "EvolSheetTest.moc"
