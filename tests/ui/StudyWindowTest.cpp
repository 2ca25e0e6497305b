// The study window against zorbel-cli: it writes the folder sweep writes,
// paused, stopped and started again; a refused study starts nothing.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "StudyCli.h"
#include "UiFixture.h"
#include "model/TrailTab.h"
#include "ui/GenSheet.h"
#include "ui/MainWindow.h"
#include "ui/StudyView.h"
#include "ui/StudyWindow.h"

class StudyWindowTest : public CUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aStudyWritesTheFolderSweepWrites();
    void aPauseHoldsAndResumeCompletesTheStudy();
    void abortThenStartAgainCompletesTheStudy();
    void unsavedDocumentsAreSavedIntoTheFolderFirst();
    void theCurrentGenomeStartsTheStudy();
    void otherInputsAreReplacedOnlyWhenTheUserSaysSo_data();
    void otherInputsAreReplacedOnlyWhenTheUserSaysSo();
    void aRefusedStudyStartsNothing_data();
    void aRefusedStudyStartsNothing();
    void theBaseFollowsWhatIsLoadedNow();
    void aChangedInputClearsTheFinishedStudy();
    void reasonsUseTheWindowsWords_data();
    void reasonsUseTheWindowsWords();
    void theValueBoxesShowAWholeList();
    void everyControlHasAName();

private:
    // The trail and parameter fixtures opened, the window shown and set up
    // for 2 × 2 settings × 3 seeds writing into the folder.
    TFormStudy& SetUp(const QString& folder, const CStudyCase& setup = QUICK);
    void Run(TFormStudy& study);
    // Waits until the window has shown at least one experiment's result.
    void WaitForAResult(TFormStudy& study);
    // The second experiment's statistics.txt made a FIFO that nobody reads: the
    // experiment waits at its start until the test opens it, so that the study
    // cannot end before the test has paused or stopped it, however fast its
    // threads run. Gives the FIFO's path, empty if it could not be made.
    QByteArray HoldSecondExperiment(const QString& folder);
    void CompareWithSweep(const QString& folder, const CStudyCase& setup = QUICK);

    std::unique_ptr<QTemporaryDir> m_Dir;
};

void StudyWindowTest::init() {
    CUiTest::init();
    m_Dir = std::make_unique<QTemporaryDir>();
}

void StudyWindowTest::cleanup() {
    CUiTest::cleanup();
    m_Dir.reset();
}

TFormStudy& StudyWindowTest::SetUp(const QString& folder, const CStudyCase& setup) {
    m_Ui->m_Open.Answer(StudyFixture("experiment.trl").toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    m_Ui->m_Open.Answer(StudyFixture(setup.m_Parameters).toStdString());
    Form1->Parameterffnen1->trigger();
    Form1->Studie1->trigger();
    TFormStudy& study = *Form1->FormStudy;
    study.ComboParameter->setCurrentIndex(5);
    QTest::keyClicks(study.EditValues, "2, 8");
    study.ComboSecondParameter->setCurrentIndex(4);
    QTest::keyClicks(study.EditSecondValues, "20:30:10");
    study.SpinFirstSeed->setValue(1);
    study.SpinLastSeed->setValue(setup.m_nLastSeed);
    study.SpinJobs->setValue(2);
    study.EditFolder->setText(folder);
    return study;
}

void StudyWindowTest::Run(TFormStudy& study) {
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    QVERIFY(study.Runner() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner() == nullptr, STUDY_WAIT);
    QCOMPARE(study.LabelMessage->text(), QStringLiteral("Die Studie ist fertig."));
}

void StudyWindowTest::WaitForAResult(TFormStudy& study) {
    QTRY_VERIFY_WITH_TIMEOUT(study.Progress->value() >= 1, STUDY_WAIT);
}

void StudyWindowTest::CompareWithSweep(const QString& folder, const CStudyCase& setup) {
    const QString cli = m_Dir->filePath(QStringLiteral("cli"));
    const CCliRun sweep = RunCli(SweepArguments(cli, setup));
    // What sweep said, should it fail.
    QVERIFY2(sweep.m_nStatus == 0,
             qPrintable(QString::number(sweep.m_nStatus) + QStringLiteral(": ") + sweep.m_Err));
    const std::map<QString, QByteArray> expected = Tree(cli);
    QVERIFY(expected.count(QStringLiteral("summary.json")) == 1);
    QVERIFY(expected.count(QStringLiteral("mutation=8,population=30/seed-0003/result.json")) == 1);
    QCOMPARE(expected.size(), Tree(folder).size());
    QVERIFY(Tree(folder) == expected);
}

void StudyWindowTest::aStudyWritesTheFolderSweepWrites() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    QVERIFY(study.isVisible());
    QVERIFY(study.LabelBase->text().contains(QStringLiteral("experiment.trl")));
    QVERIFY(study.LabelBase->text().contains(QStringLiteral("sweep.par")));
    Run(study);
    CompareWithSweep(folder);
    QCOMPARE(study.Progress->value(), 12);
    QCOMPARE(study.View->Table->rowCount(), 4);
    QCOMPARE(study.View->Table->item(3, 0)->text(), QStringLiteral("mutation=8,population=30"));
    QVERIFY(study.View->Picture->isVisibleTo(&study));
    QVERIFY(!study.View->Picture->pixmap().isNull());
    // Every column, the comparison last, without scrolling sideways, and
    // every cell whole; a line says what the comparison's words mean.
    const QTableWidget& table = *study.View->Table;
    // A screen too narrow for all of it keeps a tenth of its width free.
    const int room = study.screen()->availableGeometry().width() * 9 / 10;
    if (table.horizontalHeader()->length() + 40 < room)
        QTRY_COMPARE(table.horizontalScrollBar()->maximum(), 0);
    else
        QCOMPARE(table.minimumWidth(), room);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            QVERIFY(table.fontMetrics().horizontalAdvance(table.item(row, column)->text()) <
                    table.columnWidth(column));
    QVERIFY(study.View->LabelComparison->isVisibleTo(&study));
    QVERIFY(study.View->LabelComparison->text().contains(QStringLiteral("nicht unterscheidbar")));
    // Efforts of so few runs are marked, and the mark explained.
    QVERIFY(table.item(0, 6)->text().endsWith(QStringLiteral("*")));
    QVERIFY(study.View->LabelFewRuns->isVisibleTo(&study));
    QVERIFY(study.View->LabelFewRuns->text().startsWith(
        QStringLiteral("* Rechenaufwand unzuverlässig")));
}

// A list of a few values shows whole in its box.
void StudyWindowTest::theValueBoxesShowAWholeList() {
    TFormStudy& study = SetUp(m_Dir->path());
    for (QLineEdit* edit : {study.EditValues, study.EditSecondValues}) {
        edit->setText(QStringLiteral("500, 1000, 2000"));
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) + 12 < edit->width());
    }
}

QByteArray StudyWindowTest::HoldSecondExperiment(const QString& folder) {
    const QString held =
        QDir(folder).filePath(QStringLiteral("mutation=2,population=20/seed-0002"));
    if (!QDir().mkpath(held))
        return {};
    const QByteArray fifo = QDir(held).filePath(QStringLiteral("statistics.txt")).toLocal8Bit();
    return ::mkfifo(fifo.constData(), 0600) == 0 ? fifo : QByteArray();
}

void StudyWindowTest::aPauseHoldsAndResumeCompletesTheStudy() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder, LONGER);
    const QByteArray fifo = HoldSecondExperiment(folder);
    QVERIFY(!fifo.isEmpty());
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    // Start takes the Kerne box's number, not all the CPUs.
    QCOMPARE(study.Runner()->Control().Jobs(), 2);
    WaitForAResult(study);
    QTest::mouseClick(study.ButtonPause, Qt::LeftButton);
    QCOMPARE(study.ButtonPause->text(), QStringLiteral("&Fortsetzen"));
    QCOMPARE(study.LabelMessage->text(), QStringLiteral("Pausiert"));
    // Read and written here, the held experiment's file takes its lines
    // without waiting; the pause holds the experiment at its first generation.
    const int reader = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    // The Kerne box stays live while it runs.
    study.SpinJobs->setValue(1);
    QCOMPARE(study.Runner()->Control().Jobs(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner()->Control().IsHeld(), STUDY_WAIT);
    // The times stand still through the pause, past the next whole second.
    const QString times = study.LabelTimes->text();
    QTest::qWait(1100);
    QCOMPARE(study.LabelTimes->text(), times);
    const std::size_t held = study.Runner()->DoneCount();
    const std::size_t files = Tree(folder).size();
    for (int k = 0; k < 10; ++k) {
        QTest::qWait(20);
        QCOMPARE(study.Runner()->DoneCount(), held);
        QCOMPARE(Tree(folder).size(), files);
    }
    QVERIFY(held < 120);
    study.SpinJobs->setValue(3);
    QTest::mouseClick(study.ButtonPause, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner() == nullptr, STUDY_WAIT);
    // The held experiment's lines, taken out of the FIFO, become its file.
    QByteArray lines(1 << 16, '\0');
    const ssize_t size = ::read(reader, lines.data(), static_cast<std::size_t>(lines.size()));
    ::close(reader);
    QVERIFY(size > 0);
    lines.truncate(static_cast<int>(size));
    QVERIFY(QFile::remove(QString::fromLocal8Bit(fifo)));
    QFile file(QString::fromLocal8Bit(fifo));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(lines), static_cast<qint64>(lines.size()));
    file.close();
    CompareWithSweep(folder, LONGER);
}

void StudyWindowTest::abortThenStartAgainCompletesTheStudy() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder, LONGER);
    const QByteArray fifo = HoldSecondExperiment(folder);
    QVERIFY(!fifo.isEmpty());
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    WaitForAResult(study);
    QTest::mouseClick(study.ButtonPause, Qt::LeftButton);
    // Opened for reading (and writing, so that this waits for no writer), the
    // held experiment goes on to its first generation, where the pause holds it.
    const int reader = ::open(fifo.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(reader >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner()->Control().IsHeld(), STUDY_WAIT);
    QTest::mouseClick(study.ButtonAbort, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner() == nullptr, STUDY_WAIT);
    ::close(reader);
    QVERIFY(QFile::remove(QString::fromLocal8Bit(fifo)));
    QCOMPARE(study.LabelMessage->text(),
             QStringLiteral("Abgebrochen; Start setzt die Studie fort."));
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("summary.json"))));
    QVERIFY(study.ButtonStart->isEnabled());
    Run(study);
    CompareWithSweep(folder, LONGER);
}

void StudyWindowTest::unsavedDocumentsAreSavedIntoTheFolderFirst() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    g_Param.numberEvolRuns = 3;
    g_Param.m_File.ShowStatus(true);
    Run(study);
    const QString trail = QDir(folder).filePath(QStringLiteral("trail.trl"));
    const QString parameters = QDir(folder).filePath(QStringLiteral("parameters.par"));
    QVERIFY(!QFile::exists(trail));
    QVERIFY(QFile::exists(parameters));
    const QString cli = m_Dir->filePath(QStringLiteral("cli"));
    QDir().mkpath(cli);
    QVERIFY(QFile::copy(parameters, QDir(cli).filePath(QStringLiteral("parameters.par"))));
    QCOMPARE(RunCli({"sweep", StudyFixture("experiment.trl"), "--params", parameters, "--seeds",
                     "1-3", "--vary", "mutation=2,8", "--vary", "population=20,30", "--out", cli})
                 .m_nStatus,
             0);
    QVERIFY(Tree(folder) == Tree(cli));
}

void StudyWindowTest::theCurrentGenomeStartsTheStudy() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    g_Param.startGenome = START_CURRENT;
    g_Param.m_File.ShowStatus(true);
    QTest::mouseClick(Form1->TabSheetGenome->ButtonGenRandom, Qt::LeftButton);
    Run(study);
    const QString genome = QDir(folder).filePath(QStringLiteral("genome.gen"));
    const QString parameters = QDir(folder).filePath(QStringLiteral("parameters.par"));
    QVERIFY(QFile::exists(genome));
    const QString cli = m_Dir->filePath(QStringLiteral("cli"));
    QDir().mkpath(cli);
    for (const QString& name : {QStringLiteral("genome.gen"), QStringLiteral("parameters.par")})
        QVERIFY(QFile::copy(QDir(folder).filePath(name), QDir(cli).filePath(name)));
    QCOMPARE(RunCli({"sweep", StudyFixture("experiment.trl"), "--params", parameters, "--genome",
                     genome, "--seeds", "1-3", "--vary", "mutation=2,8", "--vary",
                     "population=20,30", "--out", cli})
                 .m_nStatus,
             0);
    QVERIFY(Tree(folder) == Tree(cli));
    // The genome ran: without it the study starts from a fresh one.
    const QString fresh = m_Dir->filePath(QStringLiteral("fresh"));
    QCOMPARE(RunCli({"sweep", StudyFixture("experiment.trl"), "--params", parameters, "--seeds",
                     "1-3", "--vary", "mutation=2,8", "--vary", "population=20,30", "--out", fresh})
                 .m_nStatus,
             0);
    QVERIFY(Tree(fresh).at(QStringLiteral("summary.json")) !=
            Tree(folder).at(QStringLiteral("summary.json")));
}

// A finished study's folder, started again with one input changed: the
// question names the folder and the input; declined, the folder is as it
// was, and said yes to, the study runs afresh.
void StudyWindowTest::otherInputsAreReplacedOnlyWhenTheUserSaysSo_data() {
    QTest::addColumn<bool>("trail");
    QTest::addColumn<QString>("found");
    QTest::newRow("parameters") << false << "summary.json (Parameter evol_runs)";
    QTest::newRow("an unsaved trail") << true << "trail.trl (Parcours)";
}

void StudyWindowTest::otherInputsAreReplacedOnlyWhenTheUserSaysSo() {
    QFETCH(bool, trail);
    QFETCH(QString, found);
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    if (trail)
        g_Trail.ToggleMark(20, 20);
    Run(study);
    const std::map<QString, QByteArray> before = Tree(folder);
    if (trail)
        g_Trail.InvertAllMarks();
    else {
        g_Param.numberEvolRuns = 5;
        g_Param.m_File.ShowStatus(true);
    }
    m_Ui->m_Answers.push_back(EAnswer::Cancel);
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner() == nullptr, STUDY_WAIT);
    const QString text = folder + QStringLiteral(": Ergebnisse anderer Eingaben in ") + found;
    QCOMPARE(m_Ui->m_Questions, QStringList{text + QStringLiteral(".\nErsetzen und neu rechnen?")});
    QCOMPARE(study.LabelMessage->text(), text + QLatin1Char('.'));
    QVERIFY(Tree(folder) == before);
    Run(study);
    QCOMPARE(m_Ui->m_Questions.size(), 2);
    QVERIFY(Tree(folder).at(QStringLiteral("summary.json")) !=
            before.at(QStringLiteral("summary.json")));
}

void StudyWindowTest::aRefusedStudyStartsNothing_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QStringList>("vary");
    // Where the window names a parameter, it takes the name its list shows.
    QTest::addColumn<QString>("window");
    QTest::newRow("parents beyond the population")
        << 5 << "3, 40" << QStringList{"--vary", "mutation=2,8", "--vary", "parents=3,40"}
        << QString();
    QTest::newRow("a parameter varied twice")
        << 6 << "4" << QStringList{"--vary", "mutation=2,8", "--vary", "mutation=4"}
        << "Mutationsrate in % wird zweimal variiert";
}

void StudyWindowTest::aRefusedStudyStartsNothing() {
    QFETCH(int, second);
    QFETCH(QString, values);
    QFETCH(QStringList, vary);
    QFETCH(QString, window);
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    study.ComboSecondParameter->setCurrentIndex(second);
    study.EditSecondValues->setText(values);
    QVERIFY(study.LabelSecondValuesReason->text().isEmpty());
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    QVERIFY(study.Runner() == nullptr);
    QVERIFY(!QFile::exists(folder));
    const CCliRun cli = RunCli(QStringList{"sweep", StudyFixture("experiment.trl"), "--params",
                                           StudyFixture("sweep.par"), "--seeds", "1-3", "--out",
                                           m_Dir->filePath(QStringLiteral("cli"))} +
                               vary);
    QCOMPARE(cli.m_nStatus, 2);
    // sweep's lines without its name, the --vary and the help line.
    QString expected = cli.m_Err;
    expected.remove(QStringLiteral("\nHilfe: zorbel-cli sweep --help"))
        .remove(QStringLiteral("zorbel-cli: --vary: "))
        .remove(QStringLiteral("zorbel-cli: "));
    QCOMPARE(study.LabelMessage->text(), window.isEmpty() ? expected.trimmed() : window);
}

// The base line names the trail and parameters as they are now, not as they
// were when the window opened, and Start runs them.
void StudyWindowTest::theBaseFollowsWhatIsLoadedNow() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    m_Ui->m_Open.Answer(StudyFixture("sweep-slow.par").toStdString());
    Form1->Parameterffnen1->trigger();
    QVERIFY2(study.LabelBase->text().contains(QStringLiteral("sweep-slow.par")),
             qPrintable(study.LabelBase->text()));
    g_TrailTab.Click(5, 5);
    QVERIFY(study.LabelBase->text().contains(QStringLiteral("experiment.trl*")));
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    QVERIFY(study.Runner() != nullptr);
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("trail.trl"))));
    QTest::mouseClick(study.ButtonAbort, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(study.Runner() == nullptr, STUDY_WAIT);
}

// Each change of what a study is made of takes the last one's table and
// message away; a change back does not bring them again.
void StudyWindowTest::aChangedInputClearsTheFinishedStudy() {
    const QString folder = m_Dir->filePath(QStringLiteral("window"));
    TFormStudy& study = SetUp(folder);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a blank after the values", [&] { QTest::keyClick(study.EditValues, Qt::Key_Space); }},
        {"the last seed and back",
         [&] {
             study.SpinLastSeed->setValue(4);
             study.SpinLastSeed->setValue(3);
         }},
        {"the folder", [&] { study.EditFolder->setText(folder + QLatin1Char('/')); }},
        {"the second parameter and back",
         [&] {
             study.ComboSecondParameter->setCurrentIndex(0);
             study.ComboSecondParameter->setCurrentIndex(4);
         }},
        {"the trail", [] { g_TrailTab.Click(5, 5); }}};
    for (const auto& [name, change] : changes) {
        Run(study);
        QCOMPARE(study.View->Table->rowCount(), 4);
        change();
        QVERIFY2(study.View->Table->rowCount() == 0, name);
        QVERIFY2(study.LabelMessage->text().isEmpty(), name);
        QVERIFY2(!study.View->ButtonEvaluation->isEnabled(), name);
    }
}

void StudyWindowTest::reasonsUseTheWindowsWords_data() {
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a range that is none") << 0 << "2:x"
                                          << "„2:x“ ist nicht von der Form von:bis:schritt";
    QTest::newRow("a kind of start genome that is none")
        << 6 << "Zufallswahl, neu"
        << "„neu“ ist keine der Arten „aktuelles Genom“, „Zufallswahl“";
    QTest::newRow("a kind twice") << 6 << "Zufallswahl, random"
                                  << "„Zufallswahl“ kommt zweimal vor";
}

// Beside its box a reason needs no parameter's name; in the message it takes
// the name the box's list shows.
void StudyWindowTest::reasonsUseTheWindowsWords() {
    QFETCH(int, parameter);
    QFETCH(QString, values);
    QFETCH(QString, reason);
    TFormStudy& study = SetUp(m_Dir->filePath(QStringLiteral("window")));
    study.ComboParameter->setCurrentIndex(parameter);
    study.EditValues->setText(values);
    QCOMPARE(study.LabelValuesReason->text(), reason);
    QTest::mouseClick(study.ButtonStart, Qt::LeftButton);
    QVERIFY(study.Runner() == nullptr);
    QCOMPARE(study.LabelMessage->text(), study.ComboParameter->currentText() + ": " + reason);
}

void StudyWindowTest::everyControlHasAName() {
    TFormStudy& study = SetUp(m_Dir->path());
    const std::pair<QWidget*, const char*> controls[] = {
        {study.ComboParameter, "Parameter"},
        {study.EditValues, "Werte"},
        {study.ComboSecondParameter, "zweiter Parameter"},
        {study.EditSecondValues, "zweite Werte"},
        {study.SpinFirstSeed, "erste Saat"},
        {study.SpinLastSeed, "letzte Saat"},
        {study.SpinJobs, "Kerne"},
        {study.EditFolder, "Ordner"},
        {study.ButtonChooseFolder, "Wählen…"},
        {study.ButtonStart, "Start"},
        {study.ButtonPause, "Pause"},
        {study.ButtonAbort, "Abbrechen"},
        {study.View->Table, "Ergebnisse"},
        {study.View->ButtonEvaluation, "Auswertung"}};
    for (const auto& [control, name] : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        // A combo box too is named by its label, not by its choice.
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(name));
    }
    // Tab goes through those that can be used now in that order.
    std::vector<QWidget*> usable;
    for (const auto& [control, name] : controls)
        if (control->isEnabled())
            usable.push_back(control);
    QCOMPARE(usable.size(), std::size(controls) - 3);
    study.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&study));
    for (std::size_t k = 0; k + 1 < usable.size(); ++k) {
        usable[k]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), usable[k + 1]);
    }
}

ZORBEL_UI_TEST_MAIN(StudyWindowTest)
#include "StudyWindowTest.moc"
