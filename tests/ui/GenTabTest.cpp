// The page "Genom": the rule cells, the scroll bar and its clamping, the number
// of states, the two buttons, the refresh after a genome file and the keyboard's
// cursor over the rules.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "UiFixture.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "evolution/Parameter.h"
#include "model/GenTab.h"
#include "platform/Random.h"
#include "ui/GenSheet.h"
#include "ui/RuleGrid.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/SpinEdit.h"

namespace {
TTabSheetGenome& Page() {
    return *Form1->TabSheetGenome;
}

void ShowPage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetGenome);
}

QStringList StateLabels() {
    QStringList texts;
    for (const QLabel* label : Page().LabelGenState)
        texts << label->text();
    return texts;
}

// Cell n = 1 ... 32.
QString CellText(int n) {
    return Page().LabelGen[n - 1]->text();
}

bool CellShows(int n, const TImage* picture) {
    return Page().ImaGen[n - 1]->Canvas().Pixels() == picture->Canvas().Pixels();
}

const TImage* TurnImage(int turn) {
    const TImage* images[] = {Form1->ImageStraight, Form1->ImageTurnLeft, Form1->ImageBackup,
                              Form1->ImageTurnRight};
    return images[turn];
}

void ClickArrow(int n) {
    QTest::mouseClick(Page().ImaGen[n - 1], Qt::LeftButton);
}

void ClickNumber(int n) {
    QTest::mouseClick(Page().LabelGen[n - 1], Qt::LeftButton);
}

// Every cell shows the rule of its row's state, blank beyond the states.
void VerifyCellsShowTheGenome() {
    const int top = g_GenTab.m_TopState;
    for (int n = 1; n <= TTabSheetGenome::CELLS; ++n) {
        const int row = (n - 1) / 8, view = (n - 1) % 8;
        if (row >= g_Gen.GetNumStates()) {
            QCOMPARE(CellText(n), QString());
            QVERIFY(CellShows(n, Form1->ImageNone));
            continue;
        }
        const CRule& rule = g_Gen.Rule(top + row, view);
        QCOMPARE(CellText(n), QString::number(rule.m_NextState));
        QVERIFY(CellShows(n, TurnImage(rule.m_Turn)));
    }
}
} // namespace

class GenTabTest : public CUiTest {
    Q_OBJECT
private slots:
    void showingStartsAtStateZero();
    void loweringTheStatesClampsTheScrollBar();
    void scrollBarMovesOneState_data();
    void scrollBarMovesOneState();
    void thirtyTwoStates();
    void oneStateAndBlankCells();
    void clicksCycleTurnAndNextState();
    void onlyALeftClickTurnsAnArrow();
    void cellPositions();
    void usedRulesAreMarkedWhileMarkingIsOn();
    void zeroAndRandomButtons();
    void spinEditTakesArrowsNotTyping();
    void genomeFileRefreshesTheShownPage();
    void pageKeysAndTheWheelLeaveTheStatesAlone();
    void keysEditAsClicksDo_data();
    void keysEditAsClicksDo();
    void focusedRuleIsAnnounced();
    void fewerStatesBringTheCursorUp();
};

void GenTabTest::onlyALeftClickTurnsAnArrow() {
    ShowPage();
    QTest::mouseClick(Page().ImaGen[0], Qt::RightButton);
    QCOMPARE(g_Gen.Rule(0, 0).m_Turn, 0);
    // Pressed, then released outside: no click.
    QTest::mousePress(Page().ImaGen[0], Qt::LeftButton);
    QTest::mouseRelease(Page().ImaGen[0], Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(g_Gen.Rule(0, 0).m_Turn, 0);
    ClickArrow(1);
    QCOMPARE(g_Gen.Rule(0, 0).m_Turn, 1);
}

void GenTabTest::cellPositions() {
    const int numberX[] = {32, 88, 144, 200, 256, 312, 368, 424};
    const int arrowX[] = {8, 64, 120, 176, 232, 288, 344, 401};
    const int rowY[] = {8, 40, 72, 105};
    const int stateY[] = {8, 40, 73, 105};
    for (int n = 1; n <= TTabSheetGenome::CELLS; ++n) {
        const int row = (n - 1) / 8, column = (n - 1) % 8;
        QCOMPARE(Page().ImaGen[n - 1]->geometry(), QRect(arrowX[column], rowY[row], 24, 24));
        QCOMPARE(Page().LabelGen[n - 1]->geometry(), QRect(numberX[column], rowY[row], 25, 24));
    }
    for (int row = 0; row < TTabSheetGenome::ROWS; ++row)
        QCOMPARE(Page().LabelGenState[row]->geometry(), QRect(80, stateY[row], 25, 24));
}

void GenTabTest::showingStartsAtStateZero() {
    g_Gen.SetNumStates(8);
    g_Gen.RandomFill(g_Random);
    ShowPage();
    QCOMPARE(StateLabels(), QStringList({"0", "1", "2", "3"}));
    QCOMPARE(Page().ScrollBarGenStates->maximum(), 4);
    QCOMPARE(Page().SpinEditGenStates->value(), 8);
    Page().ScrollBarGenStates->setValue(3);
    QCOMPARE(g_GenTab.m_TopState, 3);
    QCOMPARE(StateLabels(), QStringList({"3", "4", "5", "6"}));
    VerifyCellsShowTheGenome();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QCOMPARE(g_GenTab.m_TopState, 0);
    QCOMPARE(Page().ScrollBarGenStates->value(), 0);
    VerifyCellsShowTheGenome();
    // The view pictures of the header: front-left, front, front-right.
    const CCanvas& view5 = Page().ImageView[5]->Canvas();
    QCOMPARE(view5.Pixel(8, 8), clBlack);
    QCOMPARE(view5.Pixel(24, 8), clWhite);
    QCOMPARE(view5.Pixel(40, 8), clBlack);
}

// A press at a point of the scroll bar (17 x 137: an arrow at each end), or a key.
void GenTabTest::scrollBarMovesOneState_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("topState");
    QTest::newRow("arrow down") << QPoint(8, 130) << 0 << 4;
    QTest::newRow("arrow up") << QPoint(8, 6) << 0 << 2;
    QTest::newRow("track below the thumb") << QPoint(8, 110) << 0 << 4;
    QTest::newRow("track above the thumb") << QPoint(8, 22) << 0 << 2;
    QTest::newRow("Page Down") << QPoint() << int(Qt::Key_PageDown) << 4;
    QTest::newRow("Page Up") << QPoint() << int(Qt::Key_PageUp) << 2;
}

void GenTabTest::scrollBarMovesOneState() {
    QFETCH(QPoint, press);
    QFETCH(int, key);
    QFETCH(int, topState);
    g_Gen.SetNumStates(10);
    g_Gen.RandomFill(g_Random);
    ShowPage();
    QScrollBar* bar = Page().ScrollBarGenStates;
    bar->setValue(3);
    if (key)
        QTest::keyClick(bar, Qt::Key(key));
    else
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(bar->value(), topState);
    QCOMPARE(g_GenTab.m_TopState, topState);
    QCOMPARE(StateLabels().first(), QString::number(topState));
    VerifyCellsShowTheGenome();
}

void GenTabTest::loweringTheStatesClampsTheScrollBar() {
    g_Gen.SetNumStates(10);
    g_Gen.RandomFill(g_Random);
    g_Gen.m_File.ShowStatus(false);
    ShowPage();
    Page().ScrollBarGenStates->setValue(6);
    QCOMPARE(StateLabels(), QStringList({"6", "7", "8", "9"}));
    Page().SpinEditGenStates->setValue(5);
    QCOMPARE(g_Gen.GetNumStates(), 5);
    QCOMPARE(Page().ScrollBarGenStates->maximum(), 1);
    QCOMPARE(Page().ScrollBarGenStates->value(), 1);
    QCOMPARE(g_GenTab.m_TopState, 1);
    QCOMPARE(StateLabels(), QStringList({"1", "2", "3", "4"}));
    VerifyCellsShowTheGenome();
    // The parameter takes the new number without marking the parameter set.
    QCOMPARE(g_Param.numberAntStates, 5);
    QCOMPARE(m_Ui->Panel(1), QStringLiteral("Parameter"));
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom: *"));
}

void GenTabTest::thirtyTwoStates() {
    ShowPage();
    Page().SpinEditGenStates->setValue(32);
    g_Gen.RandomFill(g_Random);
    QCOMPARE(Page().ScrollBarGenStates->minimum(), 0);
    QCOMPARE(Page().ScrollBarGenStates->maximum(), 28);
    Page().ScrollBarGenStates->setValue(40);
    QCOMPARE(g_GenTab.m_TopState, 28);
    QCOMPARE(StateLabels(), QStringList({"28", "29", "30", "31"}));
    VerifyCellsShowTheGenome();
}

void GenTabTest::oneStateAndBlankCells() {
    g_Gen.SetNumStates(1);
    g_Gen.Rule(0, 3).m_Used = 1;
    ShowPage();
    QCOMPARE(StateLabels(), QStringList({"0", "", "", ""}));
    QCOMPARE(Page().ScrollBarGenStates->maximum(), 0);
    VerifyCellsShowTheGenome();
    g_Gen.m_File.ShowStatus(false);
    // A click on a blank cell does nothing.
    ClickArrow(9);
    ClickNumber(9);
    QVERIFY(g_Gen.Rule(1, 0) == CRule{});
    QVERIFY(!m_Ui->Panel(2).endsWith('*'));
    // The next state stays 0 with one state, but the used flag goes.
    ClickNumber(4);
    QVERIFY(g_Gen.Rule(0, 3) == CRule{});
    QCOMPARE(CellText(4), QStringLiteral("0"));
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom: *"));
}

void GenTabTest::clicksCycleTurnAndNextState() {
    g_Gen.SetNumStates(6);
    ShowPage();
    Page().ScrollBarGenStates->setValue(2);
    // Cell 19: row 2, view 2, so state 4.
    for (int turn : {1, 2, 3, 0}) {
        ClickArrow(19);
        QCOMPARE(int(g_Gen.Rule(4, 2).m_Turn), turn);
        QVERIFY(CellShows(19, TurnImage(turn)));
    }
    for (int next : {1, 2, 3, 4, 5, 0, 1}) {
        ClickNumber(19);
        QCOMPARE(g_Gen.Rule(4, 2).m_NextState, next);
        QCOMPARE(CellText(19), QString::number(next));
    }
    QCOMPARE(int(g_Gen.Rule(4, 2).m_Turn), 0);
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom: *"));
    VerifyCellsShowTheGenome();
}

void GenTabTest::usedRulesAreMarkedWhileMarkingIsOn() {
    g_Gen.Rule(0, 1) = CRule{0, 3, 1};
    ShowPage();
    QCOMPARE(CellText(2), QStringLiteral("3"));
    Form1->Regelbenutzungmarkieren1->trigger();
    QCOMPARE(CellText(2), QStringLiteral("3")); // shown at the next refresh
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QCOMPARE(CellText(2), QStringLiteral("3*"));
    ClickArrow(2);
    QCOMPARE(CellText(2), QStringLiteral("3"));
    QCOMPARE(int(g_Gen.Rule(0, 1).m_Used), 0);
}

void GenTabTest::zeroAndRandomButtons() {
    g_Gen.SetNumStates(7);
    ShowPage();
    QTest::mouseClick(Page().ButtonGenRandom, Qt::LeftButton);
    int nonZero = 0;
    for (int s = 0; s < 7; ++s)
        for (int v = 0; v < 8; ++v)
            nonZero += !(g_Gen.Rule(s, v) == CRule{});
    QVERIFY(nonZero > 0);
    VerifyCellsShowTheGenome();
    g_Gen.m_File.ShowStatus(false);
    QTest::mouseClick(Page().ButtonGenZero, Qt::LeftButton);
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom: *"));
    QCOMPARE(g_Gen.GetNumStates(), 7);
    for (int n = 1; n <= 32; ++n) {
        QCOMPARE(CellText(n), QStringLiteral("0"));
        QVERIFY(CellShows(n, Form1->ImageStraight));
    }
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < 8; ++v)
            QVERIFY(g_Gen.Rule(s, v) == CRule{});
}

void GenTabTest::spinEditTakesArrowsNotTyping() {
    ShowPage();
    TSpinEdit* spin = Page().SpinEditGenStates;
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 32);
    QLineEdit* text = spin->findChild<QLineEdit*>();
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->cursor().shape(), Qt::ForbiddenCursor);
    spin->setFocus();
    QTest::keyClicks(spin, "9");
    QCOMPARE(g_Gen.GetNumStates(), 4);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(g_Gen.GetNumStates(), 5);
    QCOMPARE(StateLabels(), QStringList({"0", "1", "2", "3"}));
    QCOMPARE(Page().ScrollBarGenStates->maximum(), 1);
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(g_Gen.GetNumStates(), 1);
    QCOMPARE(g_Param.numberAntStates, 1);
}

void GenTabTest::genomeFileRefreshesTheShownPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.gen"));
    CGenDocument document;
    document.m_NoOfStates = 2;
    document.m_Rules[1][7] = CRule{3, 1, 0};
    WriteFile(path, FormatGenFile(document));
    g_Gen.SetNumStates(9);
    ShowPage();
    Page().ScrollBarGenStates->setValue(5);
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Genomffnen1->trigger();
    QCOMPARE(g_GenTab.m_TopState, 0);
    QCOMPARE(StateLabels(), QStringList({"0", "1", "", ""}));
    QCOMPARE(CellText(16), QStringLiteral("1"));
    QVERIFY(CellShows(16, Form1->ImageTurnRight));
    QCOMPARE(Page().SpinEditGenStates->value(), 2);
    VerifyCellsShowTheGenome();
}

namespace {
void Wheel(QWidget* widget, int steps) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
} // namespace

void GenTabTest::pageKeysAndTheWheelLeaveTheStatesAlone() {
    g_Gen.SetNumStates(10);
    g_Gen.RandomFill(g_Random);
    const std::string before = FormatGenFile(g_Gen.ToDocument());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ShowPage();
    TSpinEdit* spin = Page().SpinEditGenStates;
    // Page Up and Page Down move the view by one state, from the box or a button.
    struct {
        QWidget* focus;
        Qt::Key key;
        int topState;
    } const presses[] = {{spin, Qt::Key_PageDown, 1}, {spin, Qt::Key_PageDown, 2},
                         {spin, Qt::Key_PageUp, 1},   {Page().ButtonGenZero, Qt::Key_PageDown, 2},
                         {spin, Qt::Key_PageUp, 1},   {spin, Qt::Key_PageUp, 0}};
    for (const auto& press : presses) {
        press.focus->setFocus();
        QVERIFY(press.focus->hasFocus());
        QTest::keyClick(press.focus, press.key);
        QCOMPARE(g_GenTab.m_TopState, press.topState);
        QCOMPARE(Page().ScrollBarGenStates->value(), press.topState);
    }
    QCOMPARE(FormatGenFile(g_Gen.ToDocument()), before);
    QCOMPARE(spin->value(), 10);

    // The wheel over the box changes the number only while the box has the focus.
    Page().ButtonGenZero->setFocus();
    Wheel(spin, -1);
    QVERIFY(!spin->hasFocus());
    QCOMPARE(g_Gen.GetNumStates(), 10);
    QCOMPARE(FormatGenFile(g_Gen.ToDocument()), before);
    spin->setFocus();
    Wheel(spin, 1);
    QCOMPARE(g_Gen.GetNumStates(), 11);
}

void GenTabTest::keysEditAsClicksDo_data() {
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("keys");
    // The same edits by the mouse: "t" and a cell turns its arrow, "n" and a cell
    // advances its number, "s" and "S" click the scroll bar's lower and upper arrow.
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("Space turns the first rule") << 10 << " " << QStringList{"t1"};
    QTest::newRow("Return advances the next state") << 10 << "re" << QStringList{"n2"};
    QTest::newRow("twice each on one rule")
        << 10 << "dr  ee" << QStringList{"t10", "t10", "n10", "n10"};
    QTest::newRow("right stops at the last view")
        << 10 << QString(9, 'r') + ' ' << QStringList{"t8"};
    QTest::newRow("left and up stop at the first cell") << 10 << "rllu " << QStringList{"t1"};
    QTest::newRow("down past the last row scrolls")
        << 6 << "dddd e" << QStringList{"s", "t25", "n25"};
    QTest::newRow("scrolling stops at the last state")
        << 6 << "ddddddd " << QStringList{"s", "s", "t25"};
    QTest::newRow("up past the first row scrolls back")
        << 6 << "ddddduuuu " << QStringList{"s", "s", "S", "t1"};
    QTest::newRow("few states keep the cursor in their rows")
        << 2 << "ddd r " << QStringList{"t9", "t10"};
}

void GenTabTest::keysEditAsClicksDo() {
    QFETCH(int, states);
    QFETCH(QString, keys);
    QFETCH(QStringList, clicks);
    g_Gen.SetNumStates(states);
    g_Gen.RandomFill(g_Random);
    const CGenDocument start = g_Gen.ToDocument();
    // Both edits start from the genome as a document holds it.
    g_Gen.TakeDocument(start);
    ShowPage();
    TypeKeys(Page().Panel1, keys);
    const CGenDocument byKeys = g_Gen.ToDocument();
    const int topByKeys = g_GenTab.m_TopState;
    QVERIFY(!(byKeys == start));

    g_Gen.TakeDocument(start);
    g_GenTab.Show();
    QScrollBar* bar = Page().ScrollBarGenStates;
    for (const QString& click : clicks) {
        const int n = click.mid(1).toInt();
        if (click == QLatin1String("s") || click == QLatin1String("S"))
            QTest::mouseClick(
                bar, Qt::LeftButton, Qt::NoModifier,
                QPoint(bar->width() / 2, click == QLatin1String("s") ? bar->height() - 3 : 3));
        else if (click.startsWith(QLatin1Char('t')))
            ClickArrow(n);
        else
            ClickNumber(n);
    }
    QVERIFY(g_Gen.ToDocument() == byKeys);
    QCOMPARE(g_GenTab.m_TopState, topByKeys);
    VerifyCellsShowTheGenome();
}

void GenTabTest::focusedRuleIsAnnounced() {
    g_Gen.SetNumStates(6);
    g_Gen.ZeroRules();
    g_Gen.Rule(2, 5) = {1, 3, 0};
    g_Gen.Rule(3, 5) = {3, 5, 0};
    ShowPage();
    TRuleGrid* grid = Page().Panel1;
    const auto announced = [grid] {
        return QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name);
    };
    QCOMPARE(announced(), QStringLiteral("Zustand 0, Sicht 0: geradeaus, Folgezustand 0"));
    QCOMPARE(QAccessible::queryAccessibleInterface(grid)->role(), QAccessible::Cell);
    struct {
        const char* keys;
        const char* text;
    } const steps[] = {
        {"ddrrrrr", "Zustand 2, Sicht 5: links, Folgezustand 3"},
        {" ", "Zustand 2, Sicht 5: zurück, Folgezustand 3"},
        {"ee", "Zustand 2, Sicht 5: zurück, Folgezustand 5"},
        {"d", "Zustand 3, Sicht 5: rechts, Folgezustand 5"},
        // The view scrolls under the cursor, which stays in its row.
        {"dd", "Zustand 5, Sicht 5: geradeaus, Folgezustand 0"},
    };
    for (const auto& step : steps) {
        TypeKeys(grid, QString::fromUtf8(step.keys));
        QCOMPARE(announced(), QString::fromUtf8(step.text));
    }
}

// The cursor's row goes when the states are lowered below it: the cursor
// stays in its column on the last row left, and Space turns that rule.
void GenTabTest::fewerStatesBringTheCursorUp() {
    g_Gen.SetNumStates(4);
    g_Gen.ZeroRules();
    ShowPage();
    TRuleGrid* grid = Page().Panel1;
    TypeKeys(grid, QStringLiteral("dddrrrrr"));
    const auto announced = [grid] {
        return QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Name);
    };
    QCOMPARE(announced(), QStringLiteral("Zustand 3, Sicht 5: geradeaus, Folgezustand 0"));
    Page().SpinEditGenStates->setValue(2);
    QCOMPARE(announced(), QStringLiteral("Zustand 1, Sicht 5: geradeaus, Folgezustand 0"));
    TypeKeys(grid, QStringLiteral(" "));
    QCOMPARE(int(g_Gen.Rule(1, 5).m_Turn), 1);
    QCOMPARE(announced(), QStringLiteral("Zustand 1, Sicht 5: links, Folgezustand 0"));
    // Up and down stay within the two rows left.
    TypeKeys(grid, QStringLiteral("d"));
    QCOMPARE(announced(), QStringLiteral("Zustand 1, Sicht 5: links, Folgezustand 0"));
}

ZORBEL_UI_TEST_MAIN(GenTabTest)
#include "GenTabTest.moc"
