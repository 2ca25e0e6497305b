// Labor → Auswertung: the figures of the Evolution page's experiment as it
// goes on, and "Speichern…" against zorbel-cli evolve --json and a sweep of
// the one seed on the same inputs.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "lab/figures/FewRunsMark.h"
#include "lab/figures/StatisticsSummary.h"
#include "lab/figures/SvgText.h"
#include "lab/study/SeedResult.h"
#include "model/EvolTab.h"
#include "ui/EvaluationWindow.h"
#include "ui/EvolSheet.h"
#include "ui/ParamSheet.h"
#include "ui/TrailSheet.h"

namespace {
TFormEvaluation& Window() {
    return *Form1->FormEvaluation;
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ShowEvolutionPage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetEvolution);
}

QString Fixture(const QString& name) {
    return QStringLiteral(ZORBEL_FIXTURE_DIR "/") + name;
}

void RunCommandLine(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(ZORBEL_CLI), arguments);
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
}

// What zorbel-cli writes for the trail and parameters with the parameters'
// seed (and the genome's options): evolve --json in result.json, a sweep of
// that seed in sweep/.
void RunCommandLines(const QString& trail, const QString& parameters, int seed,
                     const QTemporaryDir& dir, const QStringList& genome = {}) {
    RunCommandLine(QStringList{"evolve", trail, "--params", parameters, "--json",
                               dir.filePath("result.json"), "--docu", dir.filePath("docu"),
                               "--quiet"} +
                   genome);
    const QString range = QStringLiteral("%1-%1").arg(seed);
    RunCommandLine(QStringList{"sweep", trail, "--params", parameters, "--seeds", range, "--out",
                               dir.filePath("sweep")} +
                   genome);
}

CRunTable TableOf(const QByteArray& result) {
    return RunTableFromJson(nlohmann::json::parse(result.toStdString()));
}

// "Speichern…" answered with the directory: the names and bytes it then holds.
QList<QPair<QString, QByteArray>> SaveInto(CScriptedDialog& folder, const QString& dir) {
    folder.Answer(dir.toStdString());
    Click(Window().ButtonSave);
    return Contents(dir);
}

QList<QPair<QString, QByteArray>> EffortFiles(const QTemporaryDir& dir) {
    return {{"effort.csv", ReadAll(dir.filePath("sweep/effort.csv"))},
            {"effort.svg", ReadAll(dir.filePath("sweep/effort.svg"))}};
}

// What "Speichern…" writes for the live experiment, by name.
QList<QPair<QString, QByteArray>> CommandLineFiles(const QTemporaryDir& dir) {
    return EffortFiles(dir) << QPair<QString, QByteArray>("result.json",
                                                          ReadAll(dir.filePath("result.json")));
}
} // namespace

class EvaluationWindowTest : public CUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void figuresWithoutRunOrSuccessAreDashes_data();
    void figuresWithoutRunOrSuccessAreDashes();
    void figuresFollowTheRunsAsTheyEnd();
    void savesWhatTheCommandLineWrites_data();
    void savesWhatTheCommandLineWrites();
    void anUnsavedTrailIsSavedBesideTheResult();
    void theStartGenomesFileIsNamed();
    void everyControlHasANameAndTabReachesThemInOrder();
    void fitsAWideScreenAtTwiceTheSize();

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
};

// A screen of 1600 × 900 at 200 % has 800 × 450 for the window with its frame
// (a title bar and edges of about 30 and 4): the figures then scroll, and the
// picture shrinks, but "Schließen" stays on the screen.
void EvaluationWindowTest::fitsAWideScreenAtTwiceTheSize() {
    const QSize least = Window().minimumSizeHint().expandedTo(Window().minimumSize());
    QVERIFY2(least.width() + 8 <= 800 && least.height() + 34 <= 450,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    Window().resize(least);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QVERIFY(Window().rect().contains(Window().ButtonClose->geometry()));
}

void EvaluationWindowTest::init() {
    CUiTest::init();
    m_Dir = std::make_unique<QTemporaryDir>();
    g_DocuDir = m_Dir->path().toStdString() + "/";
    Form1->Auswertung1->trigger();
    QVERIFY(Window().isVisible());
}

void EvaluationWindowTest::cleanup() {
    CUiTest::cleanup();
    m_Dir.reset();
}

void EvaluationWindowTest::figuresWithoutRunOrSuccessAreDashes_data() {
    QTest::addColumn<bool>("runs");
    QTest::newRow("before any run") << false;
    QTest::newRow("runs without a success") << true;
}

void EvaluationWindowTest::figuresWithoutRunOrSuccessAreDashes() {
    QFETCH(bool, runs);
    QString rate = QStringLiteral("–");
    QString interval = QStringLiteral("–");
    if (runs) {
        CRunTable table{10, 5, {{5, false, 1, 0}, {5, false, 2, 100}}};
        Window().ShowRuns(table, QStringLiteral("zwei Läufe"));
        QCOMPARE(Window().LabelSource->text(), QStringLiteral("zwei Läufe"));
        rate = QStringLiteral("0 %");
        interval = QStringLiteral("0 % … 65,8 %");
    }
    QCOMPARE(Window().Figure("runs"), runs ? "2" : "0");
    QCOMPARE(Window().Figure("successful_runs"), QStringLiteral("0"));
    QCOMPARE(Window().Figure("success_rate"), rate);
    QCOMPARE(Window().Figure("success_rate_wilson95"), interval);
    for (auto figure : {"generations_min", "median_generations", "generations_max",
                        "effort_individuals", "effort_generation", "effort_interval95"})
        QCOMPARE(Window().Figure(figure), QStringLiteral("–"));
    QVERIFY(Window().ImageEffort->renderer()->isValid());
}

void EvaluationWindowTest::figuresFollowTheRunsAsTheyEnd() {
    m_Ui->m_Open.Answer(Fixture("experiment.trl").toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    m_Ui->m_Open.Answer(Fixture("experiments/stage-genomes/params.par").toStdString());
    Form1->Parameterffnen1->trigger();
    ShowEvolutionPage();
    QCOMPARE(Window().Figure("runs"), QStringLiteral("0"));
    TTabSheetEvolution& page = *Form1->TabSheetEvolution;
    for (int run = 1; run <= 3; ++run) {
        Click(page.ButtonEvolRun);
        QTRY_VERIFY_WITH_TIMEOUT(!Form1->TimerEvolve->isActive(), 30000);
        QCOMPARE(Window().Figure("runs"), QString::number(run));
        QCOMPARE(Window().Figure("successful_runs"), QString::number(g_EvolTab.m_nSuccessfulRuns));
        QCOMPARE(Window().Runs().m_Runs.size(), std::size_t(run));
        // Saved are whole experiments only, as zorbel-cli writes them.
        QCOMPARE(Window().ButtonSave->isEnabled(), run == 3);
    }
    QVERIFY(g_EvolTab.IsOver());
    // A new experiment starts without runs.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowEvolutionPage();
    QCOMPARE(Window().Figure("runs"), QStringLiteral("0"));
    QCOMPARE(Window().Figure("success_rate"), QStringLiteral("–"));
}

void EvaluationWindowTest::savesWhatTheCommandLineWrites_data() {
    QTest::addColumn<QString>("parameters");
    const QDir cases(Fixture("experiments"));
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        QTest::newRow(qPrintable(name)) << cases.filePath(name + QStringLiteral("/params.par"));
}

void EvaluationWindowTest::savesWhatTheCommandLineWrites() {
    QFETCH(QString, parameters);
    const QString trail = Fixture("experiment.trl");
    CParameterValues values;
    CReadError error;
    QVERIFY(ParseParameterFile(ReadAll(parameters).toStdString(), values, error));
    QTemporaryDir cli;
    RunCommandLines(trail, parameters, values.randomSeed, cli);

    m_Ui->m_Open.Answer(trail.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    m_Ui->m_Open.Answer(parameters.toStdString());
    Form1->Parameterffnen1->trigger();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    ShowEvolutionPage();
    Click(Form1->TabSheetEvolution->ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);

    // The figures are the lab's over the command line's runs.
    const QByteArray result = ReadAll(cli.filePath("result.json"));
    const CRunTable table = TableOf(result);
    QCOMPARE(Window().Runs(), table);
    const CExperimentStatistics statistics = ComputeStatistics(table);
    QCOMPARE(Window().Figure("runs"), QString::number(statistics.m_nRuns));
    QCOMPARE(Window().Figure("success_rate"),
             QString::fromStdString(GermanPercent(statistics.m_SuccessRate)));
    // An effort of few runs is marked, and the mark explained.
    if (statistics.m_Effort)
        QCOMPARE(Window().Figure("effort_individuals"),
                 QString::fromStdString(Grouped(statistics.m_Effort->m_nIndividuals) +
                                        (FewRuns(statistics) ? "*" : "")));
    QCOMPARE(Window().LabelFewRuns->isVisibleTo(&Window()), FewRunsEffort(statistics));

    QTemporaryDir saved;
    const QByteArray userTrail = ReadAll(trail);
    QCOMPARE(SaveInto(m_Ui->m_Folder, saved.path()), CommandLineFiles(cli));
    QVERIFY(m_Ui->m_Messages.isEmpty());
    // Into a folder with results, answered "Abbrechen": not a byte is written.
    WriteFile(saved.filePath("result.json"), "earlier");
    const auto before = Contents(saved.path());
    m_Ui->m_Answers = {EAnswer::Cancel};
    QCOMPARE(SaveInto(m_Ui->m_Folder, saved.path()), before);
    QCOMPARE(m_Ui->m_Questions.size(), 1);
    // The user's opened trail is named in the result, never written.
    QCOMPARE(ReadAll(trail), userTrail);

    // The same runs from elsewhere: the effort curves alone.
    Window().ShowRuns(table, QStringLiteral("Saat"));
    QTemporaryDir shown;
    QCOMPARE(SaveInto(m_Ui->m_Folder, shown.path()), EffortFiles(cli));
}

void EvaluationWindowTest::anUnsavedTrailIsSavedBesideTheResult() {
    // A trail drawn in the window and never saved, and parameters set without a file.
    CTrailDocument drawn;
    drawn.m_Stages = {CStage{0, 3, 5}, CStage{0, 6, 5}};
    drawn.m_Marks[0][1] = drawn.m_Marks[0][2] = drawn.m_Marks[0][3] = 1;
    g_Trail.TakeDocument(drawn);
    g_Param.numberEvolRuns = 4;
    g_Param.maxNumberGenerations = 6;
    g_Param.randomSeed = 7;
    g_Param.docuLevel = DOCU_NONE;
    // The Parameter page gives the genome its number of states.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    ShowEvolutionPage();
    Click(Form1->TabSheetEvolution->ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    QTemporaryDir saved;
    const auto files = SaveInto(m_Ui->m_Folder, saved.path());
    QCOMPARE(files.size(), 4);
    QCOMPARE(files[3].first, QStringLiteral("trail.trl"));

    // The saved trail and the window's parameters run again by the command line.
    QTemporaryDir cli;
    const QString parameters = cli.filePath("params.par");
    WriteFile(parameters, FormatParameterFile(g_Param.Values()));
    RunCommandLines(saved.filePath("trail.trl"), parameters, 7, cli);
    QCOMPARE(files, CommandLineFiles(cli) << files[3]);
}

void EvaluationWindowTest::theStartGenomesFileIsNamed() {
    CParameterValues values;
    values.numberEvolRuns = 3;
    values.maxNumberGenerations = 10;
    values.numberAntStates = 3;
    values.randomSeed = 5;
    values.startGenome = START_CURRENT;
    values.docuLevel = DOCU_NONE;
    QTemporaryDir inputs;
    const QString parameters = inputs.filePath("start.par");
    WriteFile(parameters, FormatParameterFile(values));
    CGenDocument start;
    start.m_NoOfStates = 3;
    start.m_Rules[1][2].m_Turn = 1;
    const QString genome = inputs.filePath("start.gen");
    WriteFile(genome, FormatGenFile(start));
    const QString trail = Fixture("experiment.trl");
    QTemporaryDir cli;
    RunCommandLines(trail, parameters, 5, cli, {"--genome", genome});

    for (const auto& [action, path] : {std::pair{Form1->Parcoursdateiffnen1, trail},
                                       {Form1->Parameterffnen1, parameters},
                                       {Form1->Genomffnen1, genome}}) {
        m_Ui->m_Open.Answer(path.toStdString());
        action->trigger();
    }
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    ShowEvolutionPage();
    Click(Form1->TabSheetEvolution->ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    QTemporaryDir saved;
    QCOMPARE(SaveInto(m_Ui->m_Folder, saved.path()), CommandLineFiles(cli));
}

void EvaluationWindowTest::everyControlHasANameAndTabReachesThemInOrder() {
    TFormEvaluation& window = Window();
    // Runs to save: "Speichern…" is in the order too.
    window.ShowRuns({}, QStringLiteral("keine Läufe"));
    QCOMPARE(window.LabelFigures->buddy(), window.TableFigures);
    QVERIFY(!window.ImageEffort->accessibleName().isEmpty());
    for (QPushButton* button : {window.ButtonSave, window.ButtonClose})
        QVERIFY(button->text().contains('&'));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.TableFigures->setFocus();
    for (QWidget* next :
         {static_cast<QWidget*>(window.ButtonSave), static_cast<QWidget*>(window.ButtonClose),
          static_cast<QWidget*>(window.TableFigures)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QCOMPARE(window.TableFigures->item(2, 0)->text(), QStringLiteral("Erfolgsrate"));
    Click(window.ButtonClose);
    QVERIFY(!window.isVisible());
}

ZORBEL_UI_TEST_MAIN(EvaluationWindowTest)
#include "EvaluationWindowTest.moc"
