// Every window as a screen reader and a keyboard meet it: a name for every
// control, Tab through each page's controls in reading order, Ctrl+Tab on to
// the next page.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "UiFixture.h"
#include "model/TrailTab.h"
#include "ui/CreditsWindow.h"
#include "ui/EvaluationWindow.h"
#include "ui/EvolSheet.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/RuleGrid.h"
#include "ui/SelfSheet.h"
#include "ui/SplashWindow.h"
#include "ui/StudyOpenWindow.h"
#include "ui/StudyWindow.h"
#include "ui/TestSheet.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/UpDown.h"

namespace {
bool IsControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// A stop of Tab: one control, or a column of radio buttons, which Qt enters
// at one of them; the arrow keys move within it.
using CStop = std::vector<QWidget*>;

std::vector<CStop> Stops(std::initializer_list<QWidget*> controls) {
    std::vector<CStop> stops;
    for (QWidget* control : controls)
        stops.push_back({control});
    return stops;
}

// The controls of a page in reading order: left to right, then top to bottom.
std::vector<CStop> ReadingOrder(QWidget* page) {
    if (page == Form1->TabSheetTrail) {
        const TTabSheetTrail& trail = *Form1->TabSheetTrail;
        std::vector<CStop> order = {
            {trail.ImageTrail}, {trail.RadioMark, trail.RadioStage}, {trail.ButtonClearTrail}};
        for (const TUpDown* upDown : {trail.StageUpDown, trail.MaxStepsUpDown})
            for (QToolButton* arrow : upDown->findChildren<QToolButton*>())
                order.push_back({arrow});
        return order;
    }
    if (page == Form1->TabSheetParameter) {
        const TTabSheetParameter& param = *Form1->TabSheetParameter;
        std::vector<CStop> order;
        for (QWidget* box : param.Boxes())
            order.push_back({box});
        order.push_back(
            {param.RadioGroupStartGenome->Item(0), param.RadioGroupStartGenome->Item(1)});
        order.push_back({param.ComboBoxDocu});
        order.push_back({param.ButtonParamStandard});
        return order;
    }
    if (page == Form1->TabSheetEvolution) {
        const TTabSheetEvolution& evol = *Form1->TabSheetEvolution;
        return Stops(
            {evol.ButtonEvolGen, evol.ButtonEvolRun, evol.ButtonEvolStart, evol.ButtonEvolHalt});
    }
    if (page == Form1->TabSheetTest) {
        const TTabSheetTest& test = *Form1->TabSheetTest;
        return Stops({test.ButtonTestBack, test.ButtonTestStep, test.ButtonTestRun});
    }
    if (page == Form1->TabSheetGenome) {
        const TTabSheetGenome& gen = *Form1->TabSheetGenome;
        return Stops({gen.Panel1, gen.ScrollBarGenStates, gen.SpinEditGenStates, gen.ButtonGenZero,
                      gen.ButtonGenRandom});
    }
    const TTabSheetSelf& self = *Form1->TabSheetSelf;
    return Stops({self.SelfStraight, self.SelfLeft, self.SelfRight, self.SelfBackup,
                  self.ButtonSelfZurueck, self.CheckBoxSelfFieldVisible});
}
} // namespace

class AccessibilityTest : public CUiTest {
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void namesTheirCaptionsGive();
    void tabVisitsEveryControlInReadingOrder_data();
    void tabVisitsEveryControlInReadingOrder();
    void windowsAreFramesOrDialogsNamedByTheirTitles();
    void aClosedWindowsCellsAreNotShowing();
};

void AccessibilityTest::windowsAreFramesOrDialogsNamedByTheirTitles() {
    const struct {
        QWidget* window;
        QAccessible::Role role;
        const char* name;
    } windows[] = {{Form1, QAccessible::Window, "Zorbel 2"},
                   {Form2, QAccessible::Dialog, "Willkommen bei Zorbel"},
                   {Form3, QAccessible::Dialog, "Credits"},
                   {Form1->FormEvaluation, QAccessible::Window, "Auswertung"},
                   {Form1->FormStudy, QAccessible::Window, "Studie"},
                   {Form1->FormStudyOpen, QAccessible::Window, "Studie öffnen"}};
    for (const auto& expected : windows) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(expected.window);
        QCOMPARE(face->role(), expected.role);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(expected.name));
        // Its controls are still its children.
        QVERIFY(face->childCount() > 0);
    }
}

// Closed, the Auswertung window's figures are not read as on the screen;
// opened again, they are.
void AccessibilityTest::aClosedWindowsCellsAreNotShowing() {
    TFormEvaluation& evaluation = *Form1->FormEvaluation;
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(evaluation.TableFigures)->tableInterface();
    QVERIFY(table);
    const auto showing = [table] {
        int count = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            count += !table->cellAt(row, 1)->state().invisible;
        return count;
    };
    evaluation.show();
    QVERIFY(QTest::qWaitForWindowExposed(&evaluation));
    // On a small screen the last figures lie below the table's edge.
    const int shown = showing();
    QVERIFY(shown > 0);
    evaluation.close();
    QCOMPARE(showing(), 0);
    evaluation.show();
    QCOMPARE(showing(), shown);
}

void AccessibilityTest::everyControlHasAName() {
    // The stage group shows its controls only in stages mode, with a stage.
    g_TrailTab.SetStageMode();
    MousePress(m_Ui->TrailPage().ImageTrail, QPoint(5, 5));
    // Qt lays out an item view, hiding what it does not show, once it is shown.
    for (QWidget* lab :
         {static_cast<QWidget*>(Form1->FormEvaluation), static_cast<QWidget*>(Form1->FormStudy),
          static_cast<QWidget*>(Form1->FormStudyOpen)})
        lab->show();
    int controls = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
          static_cast<QWidget*>(Form1->FormEvaluation), static_cast<QWidget*>(Form1->FormStudy),
          static_cast<QWidget*>(Form1->FormStudyOpen)}) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A spin box's own edit is no child of it for a screen reader, a
            // drop-down list's popup is a window of its own, made by Qt, and
            // what Qt hides for good (a table's corner without row headers, a
            // scroll bar its area's policy keeps off) is never shown.
            const QWidget* holder = widget->parentWidget();
            if (widget->objectName() == QLatin1String("qt_spinbox_lineedit") ||
                widget->window() != window || widget->isHidden() ||
                (holder && holder->objectName().startsWith(QLatin1String("qt_scrollarea_")) &&
                 holder->isHidden()))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            if (!IsControl(face->role()))
                continue;
            ++controls;
            if (face->text(QAccessible::Name).trimmed().isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("%1 (role %2) has no name")
                                     .arg(QString::fromLatin1(widget->metaObject()->className()))
                                     .arg(int(face->role()))));
            }
        }
    }
    QVERIFY(controls >= 40);
}

void AccessibilityTest::namesTheirCaptionsGive() {
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    const TTabSheetParameter& param = *Form1->TabSheetParameter;
    const TTabSheetGenome& gen = *Form1->TabSheetGenome;
    const TTabSheetSelf& self = *Form1->TabSheetSelf;
    const TTabSheetTrail& trail = m_Ui->TrailPage();
    const std::pair<QWidget*, const char*> names[] = {
        {param.EditMutationRatePercent, "Mutationsrate in %:"},
        {param.EditRandomSeed, "Saat des Zufallszahlengenerators:"},
        {gen.SpinEditGenStates, "Anzahl innerer Zustände:"},
        {gen.ScrollBarGenStates, "Erster gezeigter Zustand"},
        {self.SelfStraight, "Schritt geradeaus"},
        {self.SelfLeft, "Schritt links"},
        {self.SelfBackup, "Schritt zurück"},
        {self.SelfRight, "Schritt rechts"},
        {self.CheckBoxSelfFieldVisible, "Feld sichtbar"},
        {trail.EditMaxSteps, "maximale Schrittzahl"},
        {trail.ImageTrail, "Parcoursfeld, Zeile 1, Spalte 1: leer"},
        // A drop-down list is named by its caption, not by its current item.
        {param.ComboBoxDocu, "Dokumentation:"},
        {Form1->FormStudy->ComboParameter, "Parameter"},
        {Form1->FormStudy->ComboSecondParameter, "zweiter Parameter"},
    };
    param.ComboBoxDocu->setCurrentIndex(2);
    for (const auto& [widget, expected] : names)
        QCOMPARE(name(widget), QString::fromUtf8(expected));
    const auto labels =
        QAccessible::queryAccessibleInterface(param.ComboBoxDocu)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(param.EditNumberEvolRuns)
                 ->text(QAccessible::Description),
             QStringLiteral("gültiger Wert: 1 .. 9999"));
}

void AccessibilityTest::tabVisitsEveryControlInReadingOrder_data() {
    QTest::addColumn<int>("page");
    const char* const pages[] = {"Parcours", "Parameter", "Evolution",
                                 "Test",     "Genom",     "Selber Ameise"};
    for (int page = 0; page < 6; ++page)
        QTest::newRow(pages[page]) << page;
}

void AccessibilityTest::tabVisitsEveryControlInReadingOrder() {
    QFETCH(int, page);
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->PageControl1->setCurrentIndex(page);
    QWidget* shown = Form1->PageControl1->currentWidget();
    if (shown == Form1->TabSheetTrail) {
        QTest::mouseClick(m_Ui->TrailPage().RadioStage, Qt::LeftButton);
        MousePress(m_Ui->TrailPage().ImageTrail, QPoint(5, 5));
    }
    const std::vector<CStop> order = ReadingOrder(shown);
    order.back().back()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), order.back().back());
    // Round the page once: every control in turn, and back to the first.
    for (const CStop& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(std::ranges::find(next, focused) != next.end(),
                 focused ? focused->metaObject()->className() : "nothing");
    }
    // Ctrl+Tab goes on to the next page from the page's first control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Form1->PageControl1->currentIndex(), (page + 1) % 6);
}

ZORBEL_UI_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
