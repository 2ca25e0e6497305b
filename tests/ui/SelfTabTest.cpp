// The page "Selber Ameise": moves relative to the ant, the stage bookkeeping,
// the hidden field and the start over.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "WalkPageSupport.h"
#include "core/TrailFile.h"
#include "model/SelfTab.h"
#include "platform/Random.h"
#include "ui/SelfSheet.h"
#include "ui/TestSheet.h"
#include "ui/TrailSheet.h"

namespace {
TTabSheetSelf& Page() {
    return *Form1->TabSheetSelf;
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// 'u' up, 'l' left, 'd' down, 'r' right.
void Press(const QString& arrows) {
    for (const QChar arrow : arrows) {
        const TTabSheetSelf& page = Page();
        switch (arrow.toLatin1()) {
        case 'u':
            Click(page.SelfStraight);
            break;
        case 'l':
            Click(page.SelfLeft);
            break;
        case 'd':
            Click(page.SelfBackup);
            break;
        default:
            Click(page.SelfRight);
            break;
        }
    }
}

// The arrow keys, wherever the focus is on the page; the focus stays where it is.
void SteerByKeys(const QString& arrows) {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QWidget* const focus[] = {Page().CheckBoxSelfFieldVisible, Page().SelfLeft,
                              Page().ButtonSelfZurueck};
    for (int k = 0; k < arrows.size(); ++k) {
        QWidget* widget = focus[k % 3];
        widget->setFocus();
        QVERIFY(widget->hasFocus());
        TypeKeys(widget, arrows.mid(k, 1));
        QVERIFY(widget->hasFocus());
    }
}

const TImage* HeadingImage(int heading) {
    const std::array<const TImage*, 4> images = {Form1->ImageEast, Form1->ImageNorth,
                                                 Form1->ImageWest, Form1->ImageSouth};
    return images[heading];
}
} // namespace

class SelfTabTest : public CUiTest {
    Q_OBJECT
private slots:
    void arrowsTurnRelativeToTheAnt_data();
    void arrowsTurnRelativeToTheAnt();
    void theGenomePlaysNoPart();
    void stageBookkeeping();
    void hiddenFieldGoesOnBeingDrawn();
    void withoutStagesTheAntMovesFreely();
    void zurueckStartsOver();
    void showingThePageStopsATestRun();
    void loadingATrailStartsTheWalkOver();
    void arrowPicturesPointWhereTheyTurn();
    void arrowKeysSteerOnlyOnThisPage();
    void altThenAnArrowOpensAMenu();
};

void SelfTabTest::arrowsTurnRelativeToTheAnt_data() {
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("heading");
    struct {
        const char* name;
        const char* arrows;
        int row, col, heading;
    } const walks[] = {
        {"right from the start faces south", "r", 1, 0, 3},
        {"then down goes back, facing north", "rd", 0, 0, 1},
        {"up is straight on", "u", 0, 1, 0},
        {"left wraps to the bottom row", "l", 31, 0, 1},
        {"down wraps to the last column", "d", 0, 31, 2},
        {"four rights come round", "rrrr", 0, 0, 0},
        {"up after right goes on south", "ruu", 3, 0, 3},
    };
    // The arrow keys steer as the arrow buttons do.
    for (const bool byKeys : {false, true})
        for (const auto& walk : walks)
            QTest::newRow(QByteArray(walk.name).append(byKeys ? ", by keys" : "").constData())
                << QString::fromLatin1(walk.arrows) << byKeys << walk.row << walk.col
                << walk.heading;
}

void SelfTabTest::arrowsTurnRelativeToTheAnt() {
    QFETCH(QString, arrows);
    QFETCH(bool, byKeys);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, heading);
    // Marks around the end cell, so the view picture tells headings apart.
    UseTrail({{0, 1}, {1, 1}, {31, 31}}, {});
    ShowPage(Form1->TabSheetSelf);
    if (byKeys)
        SteerByKeys(arrows);
    else
        Press(arrows);
    QCOMPARE(g_Ant.m_Row, row);
    QCOMPARE(g_Ant.m_Col, col);
    QCOMPARE(int(g_Ant.m_Heading), heading);
    QCOMPARE(g_Ant.m_State, 0);
    QVERIFY(ShowsPicture(Page().ImageSelfPrevDir, HeadingImage(heading)));
    QVERIFY(ShowsPicture(Page().ViewSelf, Form1->View[g_Ant.GetView(g_Trail)]));
    QCOMPARE(DotColour(Page().ImageSelber, row, col), clRed);
}

void SelfTabTest::theGenomePlaysNoPart() {
    g_Random.Seed(11);
    g_Gen.RandomFill(g_Random);
    g_Gen.Rule(1, 3).m_Used = 1;
    g_MarkRuleUsage = true;
    g_Gen.m_File.ShowStatus(false);
    const QString unmodified = m_Ui->Panel(2);
    std::array<std::uint8_t, MAX_STATES * ANT_VIEWS> before{}, after{};
    g_Gen.ToBytes(MAX_STATES, before.data());
    ShowPage(Form1->TabSheetSelf);
    Press(QStringLiteral("uurlduu"));
    Click(Page().ButtonSelfZurueck);
    Press(QStringLiteral("ru"));
    g_Gen.ToBytes(MAX_STATES, after.data());
    QVERIFY(before == after);
    QCOMPARE(g_Ant.m_State, 0);
    QCOMPARE(m_Ui->Panel(2), unmodified);
}

void SelfTabTest::stageBookkeeping() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetSelf);
    const TTabSheetSelf& page = Page();
    for (const CWalkRow& row : STRAIGHT_WALK) {
        Click(page.SelfStraight);
        QCOMPARE(g_Ant.m_Col, row.m_Col);
        QCOMPARE(g_Self.Walk().m_nStageNumber, row.m_Stage);
        QCOMPARE(page.LabelSelfCurrStage->text(), QString::number(row.m_Stage));
        QCOMPARE(page.LabelSelfStepsNow->text(), QString::number(row.m_Steps));
        QCOMPARE(page.LabelSelfMaxSteps->text(),
                 QString::number(g_Trail.Stages()[row.m_Stage - 1].m_MaxSteps));
        QCOMPARE(Background(page.LabelSelfStepsNow), row.m_Red ? clRed : clGray);
    }
    // Back onto the last target: the stage number stays where it is.
    Press(QStringLiteral("d"));
    QCOMPARE(g_Ant.m_Col, 6);
    QCOMPARE(page.LabelSelfCurrStage->text(), QStringLiteral("3"));
    QCOMPARE(page.LabelSelfStepsNow->text(), QStringLiteral("3"));
}

void SelfTabTest::hiddenFieldGoesOnBeingDrawn() {
    ShowPage(Form1->TabSheetSelf);
    const TTabSheetSelf& page = Page();
    QVERIFY(page.CheckBoxSelfFieldVisible->isChecked());
    QVERIFY(page.ImageSelber->isVisible());
    Click(page.CheckBoxSelfFieldVisible);
    QVERIFY(!page.ImageSelber->isVisible());
    Press(QStringLiteral("rr"));
    QVERIFY(ShowsPicture(page.ImageSelfPrevDir, Form1->ImageWest));
    QCOMPARE(DotColour(page.ImageSelber, 1, 0), clYellow);
    QCOMPARE(DotColour(page.ImageSelber, 1, 31), clRed);
    // The box and the field keep their state across "Zurück" and page changes.
    Click(page.ButtonSelfZurueck);
    ShowPage(Form1->TabSheetTrail);
    ShowPage(Form1->TabSheetSelf);
    QVERIFY(!page.CheckBoxSelfFieldVisible->isChecked());
    QVERIFY(!page.ImageSelber->isVisible());
    Press(QStringLiteral("u"));
    Click(page.CheckBoxSelfFieldVisible);
    QVERIFY(page.ImageSelber->isVisible());
    QCOMPARE(DotColour(page.ImageSelber, 0, 0), clYellow);
    QCOMPARE(DotColour(page.ImageSelber, 0, 1), clRed);
}

void SelfTabTest::withoutStagesTheAntMovesFreely() {
    ShowPage(Form1->TabSheetSelf);
    Press(QStringLiteral("uuuuluul"));
    const TTabSheetSelf& page = Page();
    for (const QLabel* label :
         {page.LabelSelfCurrStage, page.LabelSelfStepsNow, page.LabelSelfMaxSteps})
        QCOMPARE(label->text(), QString());
    QCOMPARE(Background(page.LabelSelfStepsNow), clGray);
    QCOMPARE(g_Ant.m_Row, 29);
    QCOMPARE(g_Ant.m_Col, 3);
}

void SelfTabTest::zurueckStartsOver() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetSelf);
    Press(QStringLiteral("uurr"));
    QCOMPARE(Background(Page().LabelSelfStepsNow), clRed);
    Click(Page().ButtonSelfZurueck);
    const TTabSheetSelf& page = Page();
    QCOMPARE(g_Ant.m_Row, 0);
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(int(g_Ant.m_Heading), 0);
    QCOMPARE(page.LabelSelfCurrStage->text(), QStringLiteral("1"));
    QCOMPARE(page.LabelSelfStepsNow->text(), QStringLiteral("0"));
    QCOMPARE(Background(page.LabelSelfStepsNow), clGray);
    QVERIFY(ShowsPicture(page.ImageSelfPrevDir, Form1->ImageEast));
    QCOMPARE(DotColour(page.ImageSelber, 0, 0), clRed);
    for (const auto& [row, col] : {std::pair{0, 1}, {0, 2}, {1, 2}, {1, 1}})
        QCOMPARE(DotColour(page.ImageSelber, row, col), clSilver);
}

void SelfTabTest::showingThePageStopsATestRun() {
    ShowPage(Form1->TabSheetTest);
    Click(Form1->TabSheetTest->ButtonTestRun);
    QTRY_VERIFY(g_Ant.m_Col >= 2);
    ShowPage(Form1->TabSheetSelf);
    QVERIFY(!Form1->TimerTest->isActive());
    QCOMPARE(g_Ant.m_Col, 0);
    QVERIFY(g_Trail.Canvas() == &Page().ImageSelber->Canvas());
}

void SelfTabTest::loadingATrailStartsTheWalkOver() {
    UseStraightWalkTrail();
    ShowPage(Form1->TabSheetSelf);
    Press(QStringLiteral("uuu"));
    QCOMPARE(Background(Page().LabelSelfStepsNow), clRed);
    CTrailDocument document;
    document.m_Marks[0][1] = 1;
    document.m_Stages = {CStage{4, 4, 17}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.trl"));
    WriteFile(path, FormatTrailFile(document));
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    const TTabSheetSelf& page = Page();
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(int(g_Ant.m_Heading), 0);
    QCOMPARE(page.LabelSelfCurrStage->text(), QStringLiteral("1"));
    QCOMPARE(page.LabelSelfStepsNow->text(), QStringLiteral("0"));
    QCOMPARE(page.LabelSelfMaxSteps->text(), QStringLiteral("17"));
    QCOMPARE(Background(page.LabelSelfStepsNow), clGray);
    QCOMPARE(page.ImageSelber->Canvas().Pixel(12, 5), clBlack); // the new mark
    QCOMPARE(DotColour(page.ImageSelber, 0, 0), clRed);
    for (int col = 2; col <= 3; ++col)
        QCOMPARE(DotColour(page.ImageSelber, 0, col), clSilver); // the old trace is gone
}

void SelfTabTest::arrowPicturesPointWhereTheyTurn() {
    // An arrow ends in a point at its tip and in the full shaft at its tail, and
    // is centred across.
    struct {
        QPushButton* button;
        int dx, dy;
    } const arrows[] = {{Page().SelfStraight, 0, -1},
                        {Page().SelfLeft, -1, 0},
                        {Page().SelfBackup, 0, 1},
                        {Page().SelfRight, 1, 0}};
    for (const auto& arrow : arrows) {
        const QImage glyph = arrow.button->icon().pixmap(arrow.button->iconSize()).toImage();
        const int size = glyph.width();
        QCOMPARE(glyph.height(), size);
        std::vector<int> rows(size), cols(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(glyph.pixel(x, y)) > 128) {
                    QCOMPARE(glyph.pixel(x, y) & 0xFFFFFFu, 0u); // black
                    ++rows[y];
                    ++cols[x];
                }
        const std::vector<int>& along = arrow.dy ? rows : cols;
        const std::vector<int>& across = arrow.dy ? cols : rows;
        const auto first = std::find_if(along.begin(), along.end(), [](int n) { return n > 0; });
        const auto last = std::find_if(along.rbegin(), along.rend(), [](int n) { return n > 0; });
        const bool towardsEnd = arrow.dx + arrow.dy > 0;
        const int tip = towardsEnd ? *last : *first, tail = towardsEnd ? *first : *last;
        const int centre = int(std::max_element(across.begin(), across.end()) - across.begin());
        QVERIFY2(tip < tail && std::abs(centre - (size - 1) / 2.0) <= 1.0,
                 qPrintable(
                     QStringLiteral("tip %1, tail %2, centre %3").arg(tip).arg(tail).arg(centre)));
    }
}

void SelfTabTest::arrowKeysSteerOnlyOnThisPage() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ShowPage(Form1->TabSheetSelf);
    ShowPage(Form1->TabSheetTest);
    Form1->TabSheetTest->ButtonTestStep->setFocus();
    TypeKeys(Form1->TabSheetTest->ButtonTestStep, "uuu");
    QCOMPARE(g_Ant.m_Row, 0);
    QCOMPARE(g_Ant.m_Col, 0);
}

// Alt alone hands the keys to the menu bar: the arrows then walk its menus.
void SelfTabTest::altThenAnArrowOpensAMenu() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ShowPage(Form1->TabSheetSelf);
    Page().SelfLeft->setFocus();
    QTest::keyClick(Page().SelfLeft, Qt::Key_Alt);
    QVERIFY(Form1->menuBar()->hasFocus());
    QTest::keyClick(Form1->menuBar(), Qt::Key_Right);
    QTest::keyClick(Form1->menuBar(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::activePopupWidget(), Form1->Extras1);
    QCOMPARE(g_Ant.m_Row, 0);
    QCOMPARE(g_Ant.m_Col, 0);
    QCOMPARE(int(g_Ant.m_Heading), 0);
    QTest::keyClick(Form1->Extras1, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Back on the page the arrows steer again.
    TypeKeys(QApplication::focusWidget(), "u");
    QCOMPARE(g_Ant.m_Col, 1);
}

ZORBEL_UI_TEST_MAIN(SelfTabTest)
#include "SelfTabTest.moc"
