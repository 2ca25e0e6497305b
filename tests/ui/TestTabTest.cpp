// The page "Test": the walk of the ant under the genome, its stage
// bookkeeping, the rule shown for the next step and the test timer.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <set>

#include "UiFixture.h"
#include "WalkPageSupport.h"
#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "evolution/Parameter.h"
#include "model/TestPage.h"
#include "platform/Random.h"
#include "ui/TestSheet.h"
#include "ui/TestTab.h"

namespace {
TTabSheetTest& Page() {
    return *Form1->TabSheetTest;
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

const TImage* HeadingImage(int heading) {
    const std::array<const TImage*, 4> images = {Form1->ImageEast, Form1->ImageNorth,
                                                 Form1->ImageWest, Form1->ImageSouth};
    return images[heading];
}

// The ant and the page show the same as a second ant stepped beside it.
void CompareWithModel(const CAnt& model) {
    QCOMPARE(g_Ant.m_Row, model.m_Row);
    QCOMPARE(g_Ant.m_Col, model.m_Col);
    QCOMPARE(g_Ant.m_Heading, model.m_Heading);
    QCOMPARE(g_Ant.m_State, model.m_State);
    const TTabSheetTest& page = Page();
    const int view = model.GetView(g_Trail);
    QCOMPARE(page.LabelTestPrevState->text(), QString::number(model.m_State));
    QCOMPARE(page.LabelTestRuleNumber->text(),
             QStringLiteral("%1 / %2").arg(model.m_State).arg(view));
    QCOMPARE(page.LabelTestCurrState->text(),
             QString::number(g_Gen.Rule(model.m_State, view).m_NextState));
    QVERIFY(ShowsPicture(page.ImageTestPrevDir, HeadingImage(model.m_Heading)));
    QVERIFY(ShowsPicture(page.ViewTest, Form1->View[view]));
    QCOMPARE(DotColour(page.ImageTest, model.m_Row, model.m_Col), clRed);
}
} // namespace

class TestTabTest : public CUiTest {
    Q_OBJECT
private slots:
    void showingThePageStartsTheWalk();
    void walkFollowsTheModel();
    void turnWords_data();
    void turnWords();
    void stageBookkeeping();
    void markingRecordsExactlyTheAppliedRules();
    void schrittDuringARunStopsAfterOneStep();
    void runStopsAtTheLastTargetEachTime();
    void firstTargetAtTheStartCountsOnlyOnReturn();
    void withoutStagesTheLabelsStayEmptyAndARunGoesOn();
    void timerAcrossPages_data();
    void timerAcrossPages();
    void zurueckStartsOver();
    void loadingATrailRestartsTheWalk();
    void nextStepFollowsAGenomeLoadAndInvertedMarks_data();
    void nextStepFollowsAGenomeLoadAndInvertedMarks();
    void reachedStagesAlwaysShown();
    void reachedAllStagesOfACompleteWalk();
};

void TestTabTest::showingThePageStartsTheWalk() {
    UseStraightWalkTrail();
    g_Gen.Rule(2, 5).m_Used = 1;
    g_Ant.m_Row = 7;
    ShowPage(Form1->TabSheetTest);
    const TTabSheetTest& page = Page();
    QVERIFY(g_Trail.Canvas() == &page.ImageTest->Canvas());
    QCOMPARE(g_Ant.m_Row, 0);
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(g_Ant.m_Heading, std::int8_t(0));
    QCOMPARE(page.LabelTestCurrStage->text(), QStringLiteral("1"));
    QCOMPARE(page.LabelTestStepsNow->text(), QStringLiteral("0"));
    QCOMPARE(page.LabelTestMaxSteps->text(), QStringLiteral("1"));
    QCOMPARE(Background(page.LabelTestStepsNow), clGray);
    QCOMPARE(page.LabelTestNewDir->text(), QStringLiteral("geradeaus"));
    QCOMPARE(page.LabelTestRuleNumber->text(), QStringLiteral("0 / 0"));
    QCOMPARE(g_Gen.Rule(2, 5).m_Used, std::uint8_t(0));
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom")); // clearing is no edit
    QCOMPARE(DotColour(page.ImageTest, 0, 0), clRed);
    // Starting over redraws the trail: every target framed alike.
    QCOMPARE(page.ImageTest->Canvas().Pixel(31, 1), clYellow);
}

void TestTabTest::walkFollowsTheModel() {
    // A corner of marks the ant can sense, and a genome that turns.
    UseTrail({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 3}, {5, 7}},
             {CStage{3, 4, 9}});
    g_Random.Seed(7);
    g_Gen.RandomFill(g_Random);
    ShowPage(Form1->TabSheetTest);
    CAnt model;
    CompareWithModel(model);
    std::set<int> headings;
    for (int step = 0; step < 80; ++step) {
        model.Step(g_Trail, g_Gen, false);
        Click(Page().ButtonTestStep);
        CompareWithModel(model);
        headings.insert(model.m_Heading);
    }
    QVERIFY(headings.size() > 1);
}

void TestTabTest::turnWords_data() {
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("word");
    QTest::newRow("straight on") << 0 << QStringLiteral("geradeaus");
    QTest::newRow("left") << 1 << QStringLiteral("nach links");
    QTest::newRow("back") << 2 << QStringLiteral("zurück");
    QTest::newRow("right") << 3 << QStringLiteral("nach rechts");
}

void TestTabTest::turnWords() {
    QFETCH(int, turn);
    QFETCH(QString, word);
    // The front cell marked: view 2 at the start.
    UseTrail({{0, 1}}, {});
    g_Gen.Rule(0, 2) = CRule{std::int8_t(turn), 3, 0};
    ShowPage(Form1->TabSheetTest);
    QCOMPARE(Page().LabelTestRuleNumber->text(), QStringLiteral("0 / 2"));
    QCOMPARE(Page().LabelTestNewDir->text(), word);
    QCOMPARE(Page().LabelTestCurrState->text(), QStringLiteral("3"));
    Click(Page().ButtonTestStep);
    QCOMPARE(g_Ant.m_Heading, std::int8_t(turn));
    QCOMPARE(g_Ant.m_State, 3);
}

void TestTabTest::stageBookkeeping() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetTest);
    const TTabSheetTest& page = Page();
    for (const CWalkRow& row : STRAIGHT_WALK) {
        Click(page.ButtonTestStep);
        QCOMPARE(g_Ant.m_Col, row.m_Col);
        QCOMPARE(g_TestPage.Walk().m_nStageNumber, row.m_Stage);
        QCOMPARE(page.LabelTestCurrStage->text(), QString::number(row.m_Stage));
        QCOMPARE(page.LabelTestStepsNow->text(), QString::number(row.m_Steps));
        QCOMPARE(page.LabelTestMaxSteps->text(),
                 QString::number(g_Trail.Stages()[row.m_Stage - 1].m_MaxSteps));
        QCOMPARE(Background(page.LabelTestStepsNow), row.m_Red ? clRed : clGray);
    }
}

void TestTabTest::markingRecordsExactlyTheAppliedRules() {
    UseTrail({{0, 2}, {1, 2}, {2, 1}, {2, 2}}, {});
    g_Random.Seed(3);
    g_Gen.RandomFill(g_Random);
    g_Gen.Rule(3, 7).m_Used = 1;
    g_Gen.m_File.ShowStatus(false);
    const QString unmodified = m_Ui->Panel(2);
    ShowPage(Form1->TabSheetTest);
    // Unmarked, a step is no edit.
    Click(Page().ButtonTestStep);
    for (int state = 0; state < MAX_STATES; ++state)
        for (int view = 0; view < ANT_VIEWS; ++view)
            QCOMPARE(g_Gen.Rule(state, view).m_Used, std::uint8_t(0));
    QCOMPARE(m_Ui->Panel(2), unmodified);
    g_MarkRuleUsage = true;
    Click(Page().ButtonTestBack);
    QCOMPARE(m_Ui->Panel(2), unmodified);
    CAnt model;
    std::set<std::pair<int, int>> applied;
    for (int step = 0; step < 40; ++step) {
        applied.insert({model.m_State, model.GetView(g_Trail)});
        model.Step(g_Trail, g_Gen, false);
        Click(Page().ButtonTestStep);
    }
    for (int state = 0; state < MAX_STATES; ++state)
        for (int view = 0; view < ANT_VIEWS; ++view)
            QCOMPARE(g_Gen.Rule(state, view).m_Used, std::uint8_t(applied.count({state, view})));
    QCOMPARE(m_Ui->Panel(2), unmodified + QStringLiteral("*"));
}

void TestTabTest::schrittDuringARunStopsAfterOneStep() {
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestRun);
    QVERIFY(Form1->TimerTest->isActive());
    QTRY_VERIFY(g_Ant.m_Col >= 2);
    const int col = g_Ant.m_Col;
    Click(Page().ButtonTestStep);
    QVERIFY(!Form1->TimerTest->isActive());
    QCOMPARE(g_Ant.m_Col, col + 1);
    QTest::qWait(50);
    QCOMPARE(g_Ant.m_Col, col + 1);
}

void TestTabTest::runStopsAtTheLastTargetEachTime() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestRun);
    QTRY_VERIFY(!Form1->TimerTest->isActive());
    QCOMPARE(g_Ant.m_Col, 6);
    QCOMPARE(g_TestPage.Walk().m_nStageNumber, 3);
    QCOMPARE(g_TestPage.Walk().m_nStepsNow, 1);
    // Once round the torus and onto the last target again.
    Click(Page().ButtonTestRun);
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->TimerTest->isActive(), 10000);
    QCOMPARE(g_Ant.m_Col, 6);
    QCOMPARE(g_TestPage.Walk().m_nStageNumber, 3);
    QCOMPARE(Page().LabelTestStepsNow->text(), QStringLiteral("33"));
}

void TestTabTest::firstTargetAtTheStartCountsOnlyOnReturn() {
    UseTrail({}, {CStage{0, 0, 40}});
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestRun);
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->TimerTest->isActive(), 10000);
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(Page().LabelTestStepsNow->text(), QStringLiteral("32"));
    QCOMPARE(Background(Page().LabelTestStepsNow), clGray);
}

void TestTabTest::withoutStagesTheLabelsStayEmptyAndARunGoesOn() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestStep);
    Click(Page().ButtonTestStep);
    QCOMPARE(Background(Page().LabelTestStepsNow), clRed);
    UseTrail({}, {});
    Click(Page().ButtonTestBack);
    const TTabSheetTest& page = Page();
    for (const QLabel* label :
         {page.LabelTestCurrStage, page.LabelTestStepsNow, page.LabelTestMaxSteps})
        QCOMPARE(label->text(), QString());
    QCOMPARE(Background(page.LabelTestStepsNow), clGray);
    Click(page.ButtonTestRun);
    QTRY_VERIFY(g_Ant.m_Col >= 8);
    QVERIFY(Form1->TimerTest->isActive());
    QCOMPARE(page.LabelTestStepsNow->text(), QString());
}

void TestTabTest::timerAcrossPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("running");
    QTest::newRow("Parcours") << 0 << false;
    QTest::newRow("Parameter") << 1 << true;
    QTest::newRow("Evolution") << 2 << true;
    QTest::newRow("Genom") << 4 << true;
    QTest::newRow("Selber Ameise") << 5 << false;
}

void TestTabTest::timerAcrossPages() {
    QFETCH(int, page);
    QFETCH(bool, running);
    // An experiment on "Evolution" keeps the all-zero genome: the ant walks
    // straight east wherever that page's own walks leave it.
    g_Param.startGenome = START_CURRENT;
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestRun);
    QTRY_VERIFY(g_Ant.m_Col >= 1);
    Form1->PageControl1->setCurrentIndex(page);
    QCOMPARE(Form1->TimerTest->isActive(), running);
    if (running) {
        // The walk goes on out of sight, step by step on the test timer, which
        // draws the ant on the Test page's field; until the page is shown again.
        const int col = g_Ant.m_Col;
        QTRY_VERIFY(g_Ant.m_Col >= col + 2 || g_Ant.m_Col < col);
        QCOMPARE(g_Ant.m_Row, 0);
        QCOMPARE(DotColour(Page().ImageTest, 0, g_Ant.m_Col), clRed);
        QCOMPARE(DotColour(Page().ImageTest, 0, (g_Ant.m_Col + 31) % 32), clYellow);
        ShowPage(Form1->TabSheetTest);
        QVERIFY(!Form1->TimerTest->isActive());
        QCOMPARE(g_Ant.m_Col, 0);
    }
}

void TestTabTest::zurueckStartsOver() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetTest);
    for (int step = 0; step < 4; ++step)
        Click(Page().ButtonTestStep);
    Click(Page().ButtonTestRun);
    Click(Page().ButtonTestBack);
    QVERIFY(!Form1->TimerTest->isActive());
    const TTabSheetTest& page = Page();
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(page.LabelTestCurrStage->text(), QStringLiteral("1"));
    QCOMPARE(page.LabelTestStepsNow->text(), QStringLiteral("0"));
    QCOMPARE(Background(page.LabelTestStepsNow), clGray);
    QCOMPARE(DotColour(page.ImageTest, 0, 0), clRed);
    for (int col = 1; col <= 4; ++col)
        QCOMPARE(DotColour(page.ImageTest, 0, col), clSilver);
}

void TestTabTest::loadingATrailRestartsTheWalk() {
    ShowPage(Form1->TabSheetTest);
    Click(Page().ButtonTestStep);
    Click(Page().ButtonTestStep);
    CTrailDocument document;
    document.m_Marks[0][1] = 1;
    document.m_Stages = {CStage{4, 4, 17}};
    const QString path = QDir::temp().filePath(QStringLiteral("zorbel-test-page.trl"));
    WriteFile(path, FormatTrailFile(document));
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    QFile::remove(path);
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(Page().LabelTestMaxSteps->text(), QStringLiteral("17"));
    QCOMPARE(Page().LabelTestRuleNumber->text(), QStringLiteral("0 / 2"));
    QCOMPARE(Page().ImageTest->Canvas().Pixel(12, 5), clBlack); // the new mark
    QCOMPARE(DotColour(Page().ImageTest, 0, 2), clSilver);      // the old trace is gone
}

void TestTabTest::nextStepFollowsAGenomeLoadAndInvertedMarks_data() {
    QTest::addColumn<bool>("loadGenome");
    QTest::newRow("genome loaded") << true;
    QTest::newRow("marks inverted") << false;
}

void TestTabTest::nextStepFollowsAGenomeLoadAndInvertedMarks() {
    QFETCH(bool, loadGenome);
    UseTrail({{0, 2}, {1, 3}, {2, 3}}, {CStage{5, 5, 50}});
    g_Gen.RandomFill(g_Random);
    ShowPage(Form1->TabSheetTest);
    for (int k = 0; k < 3; ++k)
        Click(Page().ButtonTestStep);
    if (loadGenome) {
        // Every rule turns right and goes to state 2: unlike the genome before.
        CGenDocument turning;
        for (auto& state : turning.m_Rules)
            for (CRule& rule : state)
                rule = CRule{3, 2, 0};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rechts.gen"));
        WriteFile(path, FormatGenFile(turning));
        m_Ui->m_Open.Answer(path.toStdString());
        Form1->Genomffnen1->trigger();
    } else {
        Form1->InvertMarks->trigger();
    }
    // The panel shows the ant where it is, with the rule of its view now...
    CompareWithModel(g_Ant);
    const QStringList words = {"geradeaus", "nach links", "zurück", "nach rechts"};
    const int turn = int(words.indexOf(Page().LabelTestNewDir->text()));
    const int next = Page().LabelTestCurrState->text().toInt();
    QVERIFY(turn >= 0);
    // ...and "Schritt" does what it said.
    const int heading = g_Ant.m_Heading;
    CAnt model = g_Ant;
    model.Step(g_Trail, g_Gen, false);
    Click(Page().ButtonTestStep);
    QCOMPARE(g_Ant.m_Heading, (heading + turn) % 4);
    QCOMPARE(g_Ant.m_State, next);
    CompareWithModel(model);
}

void TestTabTest::reachedStagesAlwaysShown() {
    // The walk straight east exceeds the first budget before its target.
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetTest);
    QLabel* reached = Page().LabelTestReached;
    QCOMPARE(reached->text(), QStringLiteral("erreicht: 0 von 3"));
    Click(Page().ButtonTestStep);
    Click(Page().ButtonTestStep);
    QCOMPARE(reached->text(), QStringLiteral("erreicht: 0 von 3"));
    Click(Page().ButtonTestBack);
    QCOMPARE(reached->text(), QStringLiteral("erreicht: 0 von 3"));

    // The follower on the serpentine: 14 of its 38 stages, as its fitness says,
    // and the count stays once a budget was exceeded.
    for (const char* name : {"serpentine.trl", "follower.gen"}) {
        m_Ui->m_Open.Answer(ZORBEL_EXAMPLES_DIR "/" + std::string(name));
        (name[0] == 's' ? Form1->Parcoursdateiffnen1 : Form1->Genomffnen1)->trigger();
    }
    ShowPage(Form1->TabSheetTest);
    int steps = 0;
    while (!g_TestPage.Walk().m_bOverBudget && steps < 5000) {
        Click(Page().ButtonTestStep);
        ++steps;
    }
    QCOMPARE(reached->text(), QStringLiteral("erreicht: 14 von 38"));
    QCOMPARE(Page().LabelTestCurrStage->text(), QStringLiteral("15"));
    for (int k = 0; k < 300; ++k)
        Click(Page().ButtonTestStep);
    QCOMPARE(reached->text(), QStringLiteral("erreicht: 14 von 38"));
}

void TestTabTest::reachedAllStagesOfACompleteWalk() {
    // The follower walks all 20 stages of the dashes.
    m_Ui->m_Open.Answer(ZORBEL_EXAMPLES_DIR "/dashes.trl");
    Form1->Parcoursdateiffnen1->trigger();
    m_Ui->m_Open.Answer(ZORBEL_EXAMPLES_DIR "/follower.gen");
    Form1->Genomffnen1->trigger();
    ShowPage(Form1->TabSheetTest);
    int steps = 0;
    bool stopped = false;
    while (!stopped && steps < 5000) {
        stopped = g_TestPage.Step();
        ++steps;
    }
    g_Test.Refresh();
    QVERIFY(stopped);
    QCOMPARE(Page().LabelTestReached->text(), QStringLiteral("erreicht: 20 von 20"));
}

ZORBEL_UI_TEST_MAIN(TestTabTest)
#include "TestTabTest.moc"
