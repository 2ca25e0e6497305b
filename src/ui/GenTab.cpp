#include "ui/GenTab.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "core/Ant.h"
#include "core/Gen.h"
#include "evolution/Parameter.h"
#include "platform/Assert.h"
#include "platform/Random.h"
#include "ui/GenSheet.h"
#include "ui/MainWindow.h"
#include "ui/RuleGrid.h"
#include "ui/TurnNames.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/Translated.h"

namespace {
TTabSheetGenome& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "GenTab");
    return *Form1->TabSheetGenome;
}

int LastTopState() {
    return std::max(g_Gen.GetNumStates() - TTabSheetGenome::ROWS, 0);
}
} // namespace

CRule* CGenTab::CellRule(int n, int topState) {
    const int row = (n - 1) / ANT_VIEWS, view = (n - 1) % ANT_VIEWS;
    if (row >= g_Gen.GetNumStates())
        return nullptr;
    return &g_Gen.Rule(topState + row, view);
}

void CGenTab::Show() {
    // Moving the position runs SetTopState(0) through the change event.
    Page().ScrollBarGenStates->setRange(0, LastTopState());
    Page().ScrollBarGenStates->setValue(0);
    Refresh();
}

void CGenTab::CycleTurn(int n) {
    CRule* rule = CellRule(n, m_TopState);
    if (!rule)
        return;
    rule->m_Turn = static_cast<std::int8_t>((rule->m_Turn + 1) % 4);
    rule->m_Used = 0;
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::CycleNextState(int n) {
    CRule* rule = CellRule(n, m_TopState);
    if (!rule)
        return;
    rule->m_NextState = (rule->m_NextState + 1) % g_Gen.GetNumStates();
    rule->m_Used = 0;
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::SetTopState(int state) {
    m_TopState = state;
    Refresh();
}

void CGenTab::ChangeNumStates(int newCount) {
    ZORBEL_ASSERT(newCount > 0 && newCount <= MAX_STATES, "GenTab");
    if (newCount == g_Gen.GetNumStates())
        return;
    g_Gen.SetNumStates(newCount);
    Refresh();
    // The parameter page shows the new value when it is next shown.
    g_Param.numberAntStates = newCount;
}

void CGenTab::ZeroAllRules() {
    g_Gen.ZeroRules();
    g_Gen.MarkModified();
    Refresh();
}

void CGenTab::RandomRules() {
    g_Gen.RandomFill(g_Random);
    Refresh();
}

const CCanvas* CGenTab::TurnPicture(int turn) {
    TImage* const pictures[] = {Form1->ImageStraight, Form1->ImageTurnLeft, Form1->ImageBackup,
                                Form1->ImageTurnRight};
    return turn >= 0 && turn < 4 ? &pictures[turn]->Canvas() : nullptr;
}

void CGenTab::Refresh() {
    TTabSheetGenome& page = Page();
    const int states = g_Gen.GetNumStates();
    for (int row = 0; row < TTabSheetGenome::ROWS; ++row)
        page.LabelGenState[row]->setText(row < states ? QString::number(m_TopState + row)
                                                      : QString());
    // A position beyond the new range is clamped, and the change event runs
    // SetTopState with it before this refresh goes on.
    page.ScrollBarGenStates->setRange(0, LastTopState());
    page.ScrollBarGenStates->setValue(m_TopState);
    page.SpinEditGenStates->setValue(states);
    page.Panel1->SetRows(std::min(states, int(TTabSheetGenome::ROWS)));
    for (int n = 1; n <= TTabSheetGenome::CELLS; ++n) {
        CCanvas& cell = page.ImaGen[n - 1]->Canvas();
        const CRule* rule = CellRule(n, m_TopState);
        if (!rule) {
            cell.Assign(Form1->ImageNone->Canvas());
            page.LabelGen[n - 1]->setText(QString());
            continue;
        }
        QString text = QString::number(rule->m_NextState);
        if (g_MarkRuleUsage && rule->m_Used)
            text += QLatin1Char('*');
        page.LabelGen[n - 1]->setText(text);
        if (const CCanvas* picture = TurnPicture(rule->m_Turn)) {
            cell.Assign(*picture);
        } else {
            cell.BrushColor = clSilver;
            cell.FillRect(0, 0, cell.Width(), cell.Height());
        }
    }
    Announce();
}

void CGenTab::Announce() {
    TRuleGrid& grid = *Page().Panel1;
    const int n = grid.Cursor();
    const CRule* rule = CellRule(n, m_TopState);
    if (!rule)
        return;
    const int state = m_TopState + (n - 1) / ANT_VIEWS, view = (n - 1) % ANT_VIEWS;
    grid.setAccessibleName(TrQ("Zustand %1, Sicht %2: %3, Folgezustand %4")
                               .arg(state)
                               .arg(view)
                               .arg(TurnName(rule->m_Turn))
                               .arg(rule->m_NextState));
}
