// The page "Parcours": clicks at pixel positions, both modes, the stage group,
// the limits of the up-downs and the keyboard's cell cursor.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "UiFixture.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "model/TrailTab.h"
#include "ui/GenSheet.h"
#include "ui/TestSheet.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/UpDown.h"

namespace {
const QString MARKS_HELP = QStringLiteral("Marken setzen oder löschen: Feld anklicken");
const QString FIRST_STAGE_HELP = QStringLiteral("Erstes Etappenziel anklicken");
const QString STAGES_HELP =
    QStringLiteral("Setzen: Vorgängeretappe wählen, neues Etappenziel setzen. Löschen: Anklicken");

const CCanvas& Field() {
    return Form1->TabSheetTrail->ImageTrail->Canvas();
}

// The outer ring's top-left pixel of a cell, where its frame colour shows.
TColor FrameColour(int row, int col) {
    return Field().Pixel(10 * col + 1, 10 * row + 1);
}

// The field's pixels as the trail drew them, without anything painted over them.
QImage Drawn() {
    const CCanvas& canvas = Field();
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(),
                  canvas.Height(), canvas.Width() * 4, QImage::Format_RGB32)
        .copy();
}

void Press(int x, int y) {
    MousePress(Form1->TabSheetTrail->ImageTrail, QPoint(x, y));
}

void PressArrow(TUpDown* upDown, TUpDown::EButton button) {
    QList<QToolButton*> arrows = upDown->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    QTest::mouseClick(arrows[button == TUpDown::btNext ? 0 : 1], Qt::LeftButton);
}

bool StageGroupVisible() {
    const TTabSheetTrail& page = *Form1->TabSheetTrail;
    int visible = 0;
    for (QWidget* control : page.StageGroup())
        visible += control->isVisible();
    if (visible != 0 && visible != int(page.StageGroup().size()))
        qWarning("the stage group is partly visible");
    return visible == int(page.StageGroup().size());
}
} // namespace

class TrailTabTest : public CUiTest {
    Q_OBJECT
private slots:
    void marksModeClicks_data();
    void marksModeClicks();
    void marksModeHidesTheStageGroup();
    void stagesModeWithoutStages();
    void firstStageAndItsSuccessors();
    void stageUpDownStopsAtBothEnds();
    void maxStepsUpDownKeepsWithinLimits();
    void maxStepsOutsideTheRangeFromAFile();
    void removingStages();
    void removingAnyStageMakesTheFirstCurrent();
    void maxStepsArrowsMarkTheTrailModified();
    void markOnAStageCellKeepsTheFrame();
    void clearTrailStaysInStagesMode();
    void invertFromAnotherPageRefreshesTheControls();
    void showingThePageFallsBackToMarksMode();
    void keysEditAsClicksDo_data();
    void keysEditAsClicksDo();
    void cursorFrameOnlyWhileTheFieldHasTheFocus();
    void cursorCellIsAnnounced();
};

void TrailTabTest::marksModeClicks_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("top-left pixel") << QPoint(0, 0) << 0 << 0;
    QTest::newRow("grid line belongs to the cell right of it") << QPoint(10, 19) << 1 << 1;
    QTest::newRow("row from y, column from x") << QPoint(95, 15) << 1 << 9;
    QTest::newRow("last cell") << QPoint(319, 319) << 31 << 31;
    QTest::newRow("last pixel column is ignored") << QPoint(320, 100) << -1 << -1;
    QTest::newRow("last pixel row is ignored") << QPoint(100, 320) << -1 << -1;
}

void TrailTabTest::marksModeClicks() {
    QFETCH(QPoint, press);
    QFETCH(int, row);
    QFETCH(int, col);
    const std::vector<TColor> before = Field().Pixels();
    Press(press.x(), press.y());
    int marks = 0;
    for (int i = 0; i < SIZE_FIELD; ++i)
        for (int j = 0; j < SIZE_FIELD; ++j)
            marks += g_Trail.IsMarked(i, j);
    if (row < 0) {
        QCOMPARE(marks, 0);
        QVERIFY(Field().Pixels() == before);
        QCOMPARE(m_Ui->Panel(0), QStringLiteral("Parcours"));
        return;
    }
    QCOMPARE(marks, 1);
    QVERIFY(g_Trail.IsMarked(row, col));
    const int x = 10 * col, y = 10 * row;
    QCOMPARE(Field().Pixel(x + 1, y + 1), clSilver); // interior ring stays
    QCOMPARE(Field().Pixel(x + 2, y + 2), clBlack);  // the 7 x 7 mark
    QCOMPARE(Field().Pixel(x + 8, y + 8), clBlack);
    QCOMPARE(Field().Pixel(x + 9, y + 9), clSilver);
    QCOMPARE(Field().Pixel(x, y + 5), clBlack); // grid line
    QCOMPARE(m_Ui->Panel(0), QStringLiteral("Parcours: *"));
    // A second press clears the mark again.
    Press(press.x(), press.y());
    QVERIFY(!g_Trail.IsMarked(row, col));
    QVERIFY(Field().Pixels() == before);
}

void TrailTabTest::marksModeHidesTheStageGroup() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    QVERIFY(page.RadioMark->isChecked());
    QCOMPARE(page.HelpTrail->text(), MARKS_HELP);
    QVERIFY(!StageGroupVisible());
    QTest::mouseClick(page.RadioStage, Qt::LeftButton);
    QVERIFY(StageGroupVisible());
    QTest::mouseClick(page.RadioMark, Qt::LeftButton);
    QCOMPARE(g_TrailTab.Mode(), std::uint8_t(CTrailTab::MODE_MARKS));
    QVERIFY(!StageGroupVisible());
    QCOMPARE(page.HelpTrail->text(), MARKS_HELP);
}

void TrailTabTest::stagesModeWithoutStages() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    QTest::mouseClick(page.RadioStage, Qt::LeftButton);
    QCOMPARE(g_TrailTab.Mode(), std::uint8_t(CTrailTab::MODE_STAGES));
    QVERIFY(StageGroupVisible());
    QCOMPARE(page.LabelNumberStages->text(), QStringLiteral("0"));
    QCOMPARE(page.EditCurrStage->text(), QString());
    QCOMPARE(page.EditMaxSteps->text(), QString());
    QVERIFY(!page.StageUpDown->isEnabled());
    QVERIFY(!page.MaxStepsUpDown->isEnabled());
    QCOMPARE(page.HelpTrail->text(), FIRST_STAGE_HELP);
    // A disabled up-down reports nothing.
    page.StageUpDown->Press(TUpDown::btNext);
    page.MaxStepsUpDown->Press(TUpDown::btNext);
    QCOMPARE(page.EditMaxSteps->text(), QString());
}

void TrailTabTest::firstStageAndItsSuccessors() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    g_TrailTab.SetStageMode();
    Press(55, 75); // row 7, column 5
    QCOMPARE(g_Trail.Stages(), std::vector<CStage>({{7, 5, 1}}));
    QCOMPARE(FrameColour(7, 5), clRed);
    QCOMPARE(Field().Pixel(52, 77), clRed); // inner ring
    QCOMPARE(Field().Pixel(55, 75), clSilver);
    QCOMPARE(page.LabelNumberStages->text(), QStringLiteral("1"));
    QCOMPARE(page.EditCurrStage->text(), QStringLiteral("1"));
    QCOMPARE(page.EditMaxSteps->text(), QStringLiteral("1"));
    QVERIFY(page.StageUpDown->isEnabled());
    QVERIFY(page.MaxStepsUpDown->isEnabled());
    QCOMPARE(page.HelpTrail->text(), STAGES_HELP);

    Press(5, 5);
    QCOMPARE(g_Trail.Stages(), std::vector<CStage>({{7, 5, 1}, {0, 0, 1}}));
    QCOMPARE(FrameColour(7, 5), clYellow);
    QCOMPARE(FrameColour(0, 0), clRed);
    QCOMPARE(page.EditCurrStage->text(), QStringLiteral("2"));
    QCOMPARE(page.LabelNumberStages->text(), QStringLiteral("2"));
    QCOMPARE(m_Ui->Panel(0), QStringLiteral("Parcours: *"));
}

void TrailTabTest::stageUpDownStopsAtBothEnds() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    g_TrailTab.SetStageMode();
    Press(5, 5);
    Press(15, 5);
    Press(25, 5);
    QCOMPARE(g_Trail.CurrentStageIndex(), 2);
    struct {
        TUpDown::EButton button;
        int index;
    } const presses[] = {{TUpDown::btNext, 2}, {TUpDown::btPrev, 1}, {TUpDown::btPrev, 0},
                         {TUpDown::btPrev, 0}, {TUpDown::btNext, 1}, {TUpDown::btNext, 2},
                         {TUpDown::btNext, 2}};
    for (const auto& press : presses) {
        PressArrow(page.StageUpDown, press.button);
        QCOMPARE(g_Trail.CurrentStageIndex(), press.index);
        QCOMPARE(page.EditCurrStage->text(), QString::number(press.index + 1));
        for (int col = 0; col < 3; ++col)
            QCOMPARE(FrameColour(0, col), col == press.index ? clRed : clYellow);
    }
}

void TrailTabTest::maxStepsUpDownKeepsWithinLimits() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    g_TrailTab.SetStageMode();
    Press(5, 5);
    PressArrow(page.MaxStepsUpDown, TUpDown::btNext);
    QCOMPARE(g_Trail.Stages()[0].m_MaxSteps, 2);
    for (int k = 0; k < 120; ++k)
        page.MaxStepsUpDown->Press(TUpDown::btNext);
    QCOMPARE(g_Trail.Stages()[0].m_MaxSteps, 99);
    QCOMPARE(page.EditMaxSteps->text(), QStringLiteral("99"));
    for (int k = 0; k < 120; ++k)
        page.MaxStepsUpDown->Press(TUpDown::btPrev);
    QCOMPARE(g_Trail.Stages()[0].m_MaxSteps, 0);
    QCOMPARE(page.EditMaxSteps->text(), QStringLiteral("0"));
}

void TrailTabTest::maxStepsOutsideTheRangeFromAFile() {
    // Budgets a file may bring: shown as they are; a press towards the range moves by one.
    struct {
        int budget;
        TUpDown::EButton button;
        int after;
    } const cases[] = {{150, TUpDown::btNext, 150}, {150, TUpDown::btPrev, 149},
                       {-5, TUpDown::btPrev, -5},   {-5, TUpDown::btNext, -4},
                       {99, TUpDown::btNext, 99},   {0, TUpDown::btPrev, 0}};
    const TTabSheetTrail& page = m_Ui->TrailPage();
    for (const auto& c : cases) {
        CTrailDocument document;
        document.m_Stages = {{2, 2, c.budget}};
        g_Trail.TakeDocument(document);
        g_TrailTab.SetStageMode();
        QCOMPARE(page.EditMaxSteps->text(), QString::number(c.budget));
        page.MaxStepsUpDown->Press(c.button);
        QCOMPARE(g_Trail.Stages()[0].m_MaxSteps, c.after);
        QCOMPARE(page.EditMaxSteps->text(), QString::number(c.after));
    }
}

void TrailTabTest::removingStages() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    g_TrailTab.SetStageMode();
    Press(5, 5);
    Press(15, 5);
    Press(25, 5);
    Press(15, 5); // the middle stage goes; the first becomes current
    QCOMPARE(g_Trail.Stages(), std::vector<CStage>({{0, 0, 1}, {0, 2, 1}}));
    QCOMPARE(g_Trail.CurrentStageIndex(), 0);
    QCOMPARE(FrameColour(0, 0), clRed);
    QCOMPARE(FrameColour(0, 1), clSilver);
    QCOMPARE(FrameColour(0, 2), clYellow);
    QCOMPARE(page.EditCurrStage->text(), QStringLiteral("1"));
    Press(5, 5);
    Press(25, 5);
    QVERIFY(g_Trail.Stages().empty());
    QCOMPARE(page.LabelNumberStages->text(), QStringLiteral("0"));
    QCOMPARE(page.EditCurrStage->text(), QString());
    QVERIFY(!page.StageUpDown->isEnabled());
    QCOMPARE(page.HelpTrail->text(), FIRST_STAGE_HELP);
}

void TrailTabTest::removingAnyStageMakesTheFirstCurrent() {
    // Four stages along row 0, the last one chosen; the removed one is never the
    // second, where first and predecessor would be the same.
    for (int removed : {0, 2, 3}) {
        g_Trail.TakeDocument(CTrailDocument{});
        g_TrailTab.SetStageMode();
        for (int col = 0; col < 4; ++col)
            Press(10 * col + 5, 5);
        Press(10 * removed + 5, 5);
        QCOMPARE(g_Trail.GetStageCount(), 3);
        QCOMPARE(g_Trail.CurrentStageIndex(), 0);
        QCOMPARE(m_Ui->TrailPage().EditCurrStage->text(), QStringLiteral("1"));
        const int first = removed == 0 ? 1 : 0;
        for (int col = 0; col < 4; ++col)
            QCOMPARE(FrameColour(0, col), col == removed ? clSilver
                                          : col == first ? clRed
                                                         : clYellow);
    }
}

void TrailTabTest::maxStepsArrowsMarkTheTrailModified() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("budget.trl")).toStdString();
    g_TrailTab.SetStageMode();
    Press(5, 5);
    Press(15, 5);
    for (TUpDown::EButton button : {TUpDown::btNext, TUpDown::btPrev}) {
        m_Ui->m_Save.Answer(path);
        Form1->Parcoursspeichern1->trigger();
        QCOMPARE(m_Ui->Panel(0), QStringLiteral("Parcours: budget.trl"));
        PressArrow(m_Ui->TrailPage().MaxStepsUpDown, button);
        QCOMPARE(m_Ui->Panel(0), QStringLiteral("Parcours: budget.trl*"));
    }
}

void TrailTabTest::markOnAStageCellKeepsTheFrame() {
    g_TrailTab.SetStageMode();
    Press(35, 35);
    g_TrailTab.SetMarkMode();
    Press(35, 35);
    QVERIFY(g_Trail.IsMarked(3, 3));
    QCOMPARE(g_Trail.GetStageCount(), 1);
    QCOMPARE(FrameColour(3, 3), clRed);       // outer ring stays
    QCOMPARE(Field().Pixel(32, 32), clBlack); // the mark covers the inner ring
    Press(35, 35);
    QCOMPARE(FrameColour(3, 3), clRed);
    QCOMPARE(Field().Pixel(32, 32), clRed);
    QCOMPARE(Field().Pixel(35, 35), clSilver);
}

void TrailTabTest::clearTrailStaysInStagesMode() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    Press(5, 5);
    g_TrailTab.SetStageMode();
    Press(15, 15);
    QTest::mouseClick(page.ButtonClearTrail, Qt::LeftButton);
    QCOMPARE(g_TrailTab.Mode(), std::uint8_t(CTrailTab::MODE_STAGES));
    QVERIFY(!g_Trail.IsMarked(0, 0));
    QCOMPARE(g_Trail.GetStageCount(), 0);
    QCOMPARE(page.HelpTrail->text(), FIRST_STAGE_HELP);
    QCOMPARE(Field().Pixel(5, 5), clSilver);
    QCOMPARE(FrameColour(1, 1), clSilver);
}

void TrailTabTest::invertFromAnotherPageRefreshesTheControls() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    Press(5, 5);
    g_TrailTab.SetStageMode();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetGenome);
    page.LabelNumberStages->setText(QStringLiteral("stale"));
    Form1->InvertMarks->trigger();
    QCOMPARE(page.LabelNumberStages->text(), QStringLiteral("0"));
    QVERIFY(!g_Trail.IsMarked(0, 0));
    QVERIFY(g_Trail.IsMarked(31, 31));
    // The field was the image attached last, so it shows the change.
    QCOMPARE(Field().Pixel(5, 5), clSilver);
    QCOMPARE(Field().Pixel(315, 315), clBlack);
}

void TrailTabTest::showingThePageFallsBackToMarksMode() {
    const TTabSheetTrail& page = m_Ui->TrailPage();
    QTest::mouseClick(page.RadioStage, Qt::LeftButton);
    Press(5, 5);
    Press(15, 5);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTest);
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    QCOMPARE(g_TrailTab.Mode(), std::uint8_t(CTrailTab::MODE_MARKS));
    QVERIFY(page.RadioMark->isChecked());
    QVERIFY(!page.RadioStage->isChecked());
    QVERIFY(!StageGroupVisible());
    // Attached again: the first stage is current and framed red.
    QCOMPARE(g_Trail.CurrentStageIndex(), 0);
    QCOMPARE(FrameColour(0, 0), clRed);
    QCOMPARE(FrameColour(0, 1), clYellow);
}

void TrailTabTest::keysEditAsClicksDo_data() {
    QTest::addColumn<bool>("stages");
    QTest::addColumn<QString>("keys");
    // The cells the same edits click, as (column, row).
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::newRow("the cursor starts top left") << false << " " << QList<QPoint>{{0, 0}};
    QTest::newRow("arrows move the cursor") << false << "rrd " << QList<QPoint>{{2, 1}};
    QTest::newRow("a second Space clears the mark")
        << false << "d  r " << QList<QPoint>{{0, 1}, {0, 1}, {1, 1}};
    QTest::newRow("left and up wrap round") << false << "lu " << QList<QPoint>{{31, 31}};
    QTest::newRow("right and down wrap round")
        << false << QString(32, 'r') + QString(33, 'd') + ' ' << QList<QPoint>{{0, 1}};
    QTest::newRow("stages one after another")
        << true << " r d " << QList<QPoint>{{0, 0}, {1, 0}, {1, 1}};
    QTest::newRow("Space on a stage removes it")
        << true << " r l " << QList<QPoint>{{0, 0}, {1, 0}, {0, 0}};
    QTest::newRow("stages across the wrapped edges")
        << true << "l u r " << QList<QPoint>{{31, 0}, {31, 31}, {0, 31}};
}

void TrailTabTest::keysEditAsClicksDo() {
    QFETCH(bool, stages);
    QFETCH(QString, keys);
    QFETCH(QList<QPoint>, cells);
    const TTabSheetTrail& page = m_Ui->TrailPage();
    if (stages)
        QTest::mouseClick(page.RadioStage, Qt::LeftButton);
    TypeKeys(page.ImageTrail, keys);
    const CTrailDocument byKeys = g_Trail.ToDocument();
    const int stageByKeys = g_Trail.CurrentStageIndex();
    const std::vector<TColor> pixelsByKeys = Field().Pixels();
    QVERIFY(!(byKeys == CTrailDocument()));

    g_TrailTab.ClearTrail();
    // Anywhere in the cell, not only where the keys press it.
    for (const QPoint cell : cells)
        Press(10 * cell.x() + 8, 10 * cell.y() + 1);
    QVERIFY(g_Trail.ToDocument() == byKeys);
    QCOMPARE(g_Trail.CurrentStageIndex(), stageByKeys);
    QVERIFY(Field().Pixels() == pixelsByKeys);
}

void TrailTabTest::cursorFrameOnlyWhileTheFieldHasTheFocus() {
    TTrailField* field = m_Ui->TrailPage().ImageTrail;
    Press(5, 5);
    const QImage drawn = Drawn();
    const auto shown = [field] {
        return field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(shown(), drawn);

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    field->setFocus(Qt::TabFocusReason);
    QVERIFY(field->hasFocus());
    TypeKeys(field, "rd");
    QCOMPARE(field->CursorRow(), 1);
    QCOMPARE(field->CursorCol(), 1);
    const QImage framed = shown();
    QCOMPARE(framed.pixelColor(10, 15), QColor(Qt::blue));
    QCOMPARE(framed.pixelColor(20, 15), QColor(Qt::blue));
    QCOMPARE(framed.pixelColor(15, 10), QColor(Qt::blue));
    QCOMPARE(framed.pixelColor(15, 15), drawn.pixelColor(15, 15));
    QCOMPARE(framed.pixelColor(5, 5), drawn.pixelColor(5, 5));
    // Moving the cursor changes no trail pixel.
    QCOMPARE(Drawn(), drawn);

    m_Ui->TrailPage().RadioMark->setFocus();
    QVERIFY(!field->hasFocus());
    QCOMPARE(shown(), drawn);
}

void TrailTabTest::cursorCellIsAnnounced() {
    TTrailField* field = m_Ui->TrailPage().ImageTrail;
    const auto announced = [field] {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->role(), QAccessible::Cell);
    struct {
        bool stages;
        const char* keys;
        const char* text;
    } const steps[] = {
        {false, "r", "Parcoursfeld, Zeile 1, Spalte 2: leer"},
        {false, " ", "Parcoursfeld, Zeile 1, Spalte 2: Marke"},
        {true, " ", "Parcoursfeld, Zeile 1, Spalte 2: Marke, Etappe 1"},
        {true, "d ", "Parcoursfeld, Zeile 2, Spalte 2: Etappe 2"},
        {true, "u", "Parcoursfeld, Zeile 1, Spalte 2: Marke, Etappe 1"},
        {true, "lu", "Parcoursfeld, Zeile 32, Spalte 1: leer"},
    };
    for (const auto& step : steps) {
        if (step.stages && g_TrailTab.Mode() != CTrailTab::MODE_STAGES)
            QTest::mouseClick(m_Ui->TrailPage().RadioStage, Qt::LeftButton);
        TypeKeys(field, QString::fromUtf8(step.keys));
        QCOMPARE(announced(), QString::fromUtf8(step.text));
    }
    // A click changes the cell under the cursor, which says so.
    Press(5, 315);
    QCOMPARE(announced(), QStringLiteral("Parcoursfeld, Zeile 32, Spalte 1: Etappe 3"));
}

ZORBEL_UI_TEST_MAIN(TrailTabTest)
#include "TrailTabTest.moc"
