// The Evolution page's population files through the "Datei" menu: saved at a
// generation boundary they go on in zorbel-cli and in the window bit for bit,
// they are refused over other inputs, and they start an experiment on
// another trail as zorbel-cli's --start-population does.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "UiFixture.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "model/EvolTab.h"
#include "ui/EvolSheet.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/TrailSheet.h"

namespace {
QString Fixture(const char* name) {
    return QStringLiteral(ZORBEL_FIXTURE_DIR "/") + QLatin1String(name);
}

QString Parameters(const char* experiment) {
    return Fixture("experiments/") + QLatin1String(experiment) + QStringLiteral("/params.par");
}

const QString OTHER_TRAIL = QStringLiteral(ZORBEL_EXAMPLES_DIR "/corner.trl");

TTabSheetEvolution& Page() {
    return *Form1->TabSheetEvolution;
}

void ShowPage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetEvolution);
}

void LeavePage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// "Generation" so many times, then "Evolutionslauf" so many times.
void Step(int generations, int runs) {
    for (int k = 0; k < generations; ++k) {
        const int before = g_EvolTab.m_nCurrentGeneration;
        Click(Page().ButtonEvolGen);
        QTRY_VERIFY(g_EvolTab.m_nCurrentGeneration != before);
    }
    for (int k = 0; k < runs; ++k) {
        const int before = g_EvolTab.m_nCurrentRun;
        Click(Page().ButtonEvolRun);
        QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.m_nCurrentRun != before || g_EvolTab.IsOver(), 30000);
    }
}

QString GenomeText() {
    return QString::fromStdString(FormatGenFile(g_Gen.ToDocument()));
}

struct CCliResult {
    QString m_FinalGenome;
    QList<QPair<QString, QByteArray>> m_Documentation;
};

// zorbel-cli evolve documenting into the directory, with these arguments
// beside the trail and the parameters.
CCliResult Evolve(const QString& trail, const QString& parameters, const QString& docu,
                  const QStringList& more = {}) {
    QTemporaryDir finalDir;
    const QString final = finalDir.filePath(QStringLiteral("final.gen"));
    QProcess cli;
    cli.start(QStringLiteral(ZORBEL_CLI),
              QStringList{"evolve", trail, "--params", parameters, "--docu", docu, "--final-genome",
                          final, "--quiet"} +
                  more);
    [&] {
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        QCOMPARE(cli.exitCode(), 0);
    }();
    return {QString::fromUtf8(ReadAll(final)), Contents(docu)};
}
} // namespace

class EvolPopulationTest : public CUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyTheEvolutionPageOffersThePopulation();
    void savedPopulationGoesOnAsTheUninterruptedExperiment_data();
    void savedPopulationGoesOnAsTheUninterruptedExperiment();
    void populationOfOtherInputsIsRefusedByName_data();
    void populationOfOtherInputsIsRefusedByName();
    void populationStartsAnExperimentOnTheTrailNowLoaded();
    void savingAsksBeforeReplacingAndOpeningBeforeDiscarding();

private:
    void Open(QAction* action, const QString& path);
    void Save(const QString& path);
    // The experiment's inputs through the menu, and the page shown.
    void ShowExperiment(const char* experiment);

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void EvolPopulationTest::init() {
    CUiTest::init();
    m_Dir = std::make_unique<QTemporaryDir>();
    QDir(m_Dir->path()).mkdir(QStringLiteral("window"));
    g_DocuDir = m_Dir->filePath(QStringLiteral("window")).toStdString() + "/";
}

void EvolPopulationTest::cleanup() {
    CUiTest::cleanup();
    m_Dir.reset();
}

void EvolPopulationTest::Open(QAction* action, const QString& path) {
    m_Ui->m_Open.Answer(path.toStdString());
    action->trigger();
}

void EvolPopulationTest::Save(const QString& path) {
    m_Ui->m_Save.Answer(path.toStdString());
    Form1->Populationspeichern1->trigger();
}

void EvolPopulationTest::ShowExperiment(const char* experiment) {
    Open(Form1->Parcoursdateiffnen1, Fixture("experiment.trl"));
    Open(Form1->Parameterffnen1, Parameters(experiment));
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
    ShowPage();
}

void EvolPopulationTest::onlyTheEvolutionPageOffersThePopulation() {
    const QList<QAction*> actions = {Form1->Populationspeichern1, Form1->Populationfortsetzen1,
                                     Form1->Populationstart1};
    for (QWidget* page : {static_cast<QWidget*>(Form1->TabSheetTrail),
                          static_cast<QWidget*>(Form1->TabSheetEvolution),
                          static_cast<QWidget*>(Form1->TabSheetGenome)}) {
        Form1->PageControl1->setCurrentWidget(page);
        for (QAction* action : actions)
            QCOMPARE(action->isEnabled(), page == Form1->TabSheetEvolution);
    }
}

void EvolPopulationTest::savedPopulationGoesOnAsTheUninterruptedExperiment_data() {
    QTest::addColumn<QString>("experiment");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("inTheWindow");
    struct {
        const char* m_Name;
        int m_nGenerations;
        int m_nRuns;
    } const moments[] = {{"first generation", 0, 0},
                         {"middle of the first run", 2, 0},
                         {"first generation of the second run", 0, 1},
                         {"middle of the last run", 2, 2},
                         {"over", 0, 3}};
    for (const char* experiment : {"stage-genomes", "blind-search"})
        for (const auto& moment : moments)
            for (const bool window : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2, %3")
                        .arg(experiment, moment.m_Name, window ? "window" : "zorbel-cli")))
                    << QString::fromLatin1(experiment) << moment.m_nGenerations << moment.m_nRuns
                    << window;
}

void EvolPopulationTest::savedPopulationGoesOnAsTheUninterruptedExperiment() {
    QFETCH(QString, experiment);
    QFETCH(int, generations);
    QFETCH(int, runs);
    QFETCH(bool, inTheWindow);
    const QString parameters = Parameters(experiment.toLatin1().constData());
    const QString uninterruptedDir = m_Dir->filePath(QStringLiteral("uninterrupted"));
    QDir().mkpath(uninterruptedDir);
    const CCliResult uninterrupted =
        Evolve(Fixture("experiment.trl"), parameters, uninterruptedDir);

    ShowExperiment(experiment.toLatin1().constData());
    Step(generations, runs);
    const QString population = m_Dir->filePath(QStringLiteral("frozen.pop"));
    Save(population);
    QVERIFY(m_Ui->m_Messages.isEmpty());
    const QString windowDir = m_Dir->filePath(QStringLiteral("window"));
    if (inTheWindow) {
        // On past the save, then back to it.
        if (!g_EvolTab.IsOver())
            Step(1, 0);
        Open(Form1->Populationfortsetzen1, population);
        QVERIFY(m_Ui->m_Messages.isEmpty());
        Click(Page().ButtonEvolStart);
        QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
        QCOMPARE(GenomeText(), uninterrupted.m_FinalGenome);
        LeavePage();
        QCOMPARE(Contents(windowDir), uninterrupted.m_Documentation);
        return;
    }
    LeavePage();
    const CCliResult resumed = Evolve(Fixture("experiment.trl"), parameters, windowDir,
                                      {QStringLiteral("--resume"), population});
    QCOMPARE(resumed.m_FinalGenome, uninterrupted.m_FinalGenome);
    QCOMPARE(resumed.m_Documentation, uninterrupted.m_Documentation);
}

void EvolPopulationTest::populationOfOtherInputsIsRefusedByName_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("why");
    QTest::newRow("trail") << 0
                           << QStringLiteral("die Population stammt nicht vom geladenen "
                                             "Parcours.");
    QTest::newRow("parameters") << 1
                                << QStringLiteral("die Population stammt nicht von den "
                                                  "eingestellten Parametern.");
    QTest::newRow("rule marking")
        << 2
        << QStringLiteral("„Regelbenutzung markieren“ ist anders eingestellt als beim Speichern "
                          "der Population.");
}

void EvolPopulationTest::populationOfOtherInputsIsRefusedByName() {
    QFETCH(int, change);
    QFETCH(QString, why);
    ShowExperiment("blind-search");
    Step(2, 0);
    const QString population = m_Dir->filePath(QStringLiteral("frozen.pop"));
    Save(population);
    LeavePage();
    switch (change) {
    case 0:
        Open(Form1->Parcoursdateiffnen1, OTHER_TRAIL);
        break;
    case 1:
        ++g_Param.randomSeed;
        break;
    default:
        Form1->Regelbenutzungmarkieren1->trigger();
    }
    ShowPage();
    Open(Form1->Populationfortsetzen1, population);
    QCOMPARE(m_Ui->m_Messages,
             QStringList{QStringLiteral("Die Datei %1 konnte nicht gelesen werden: %2")
                             .arg(QDir::toNativeSeparators(population), why)});
    // The experiment the page showed stays.
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, 1);
    QVERIFY(!g_EvolTab.UserStepped());
}

void EvolPopulationTest::populationStartsAnExperimentOnTheTrailNowLoaded() {
    ShowExperiment("stage-genomes");
    Step(5, 0);
    const QString population = m_Dir->filePath(QStringLiteral("frozen.pop"));
    Save(population);
    LeavePage();

    // Other parameters: the population's size and states replace theirs.
    const QString parameters = Parameters("blind-search");
    Open(Form1->Parcoursdateiffnen1, OTHER_TRAIL);
    Open(Form1->Parameterffnen1, parameters);
    // Only the new experiment's documentation.
    const QString windowDir = m_Dir->filePath(QStringLiteral("window"));
    QDir(windowDir).removeRecursively();
    QDir().mkpath(windowDir);
    ShowPage();
    Open(Form1->Populationstart1, population);
    QVERIFY(m_Ui->m_Messages.isEmpty());
    QCOMPARE(Page().Label(EEvolLabel::LabelEvolPopulSize)->text(), QStringLiteral("30"));
    Click(Page().ButtonEvolStart);
    QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 30000);
    LeavePage();

    const QString cliDir = m_Dir->filePath(QStringLiteral("cli"));
    QDir().mkpath(cliDir);
    const CCliResult cli =
        Evolve(OTHER_TRAIL, parameters, cliDir, {QStringLiteral("--start-population"), population});
    QCOMPARE(GenomeText(), cli.m_FinalGenome);
    QCOMPARE(Contents(windowDir), cli.m_Documentation);
}

void EvolPopulationTest::savingAsksBeforeReplacingAndOpeningBeforeDiscarding() {
    ShowExperiment("blind-search");
    const QString population = m_Dir->filePath(QStringLiteral("frozen.pop"));
    WriteFile(population, "alt\r\n");
    m_Ui->m_Answers.push_back(EAnswer::Cancel);
    Save(population);
    QCOMPARE(ReadAll(population), QByteArray("alt\r\n"));
    Save(population);
    QCOMPARE(m_Ui->m_Questions, QStringList(2, QStringLiteral("„frozen.pop“ existiert bereits. "
                                                              "Ersetzen?")));
    m_Ui->m_Questions.clear();

    // Unchanged since the save, the experiment goes without a question; a
    // step later it is asked for, and kept when the question is declined.
    Open(Form1->Populationfortsetzen1, population);
    QVERIFY(m_Ui->m_Questions.isEmpty());
    Step(1, 0);
    m_Ui->m_Answers.push_back(EAnswer::Cancel);
    Open(Form1->Populationfortsetzen1, population);
    QCOMPARE(m_Ui->m_Questions, QStringList{QStringLiteral("Änderungen an frozen.pop verwerfen?")});
    QCOMPARE(g_EvolTab.m_nCurrentGeneration, 2);
}

ZORBEL_UI_TEST_MAIN(EvolPopulationTest)
#include "EvolPopulationTest.moc"
