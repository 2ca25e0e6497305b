#include "ui/TrailTab.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Trail.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/UpDown.h"

namespace {
constexpr int CELL = TTabSheetTrail::CELL;

TTabSheetTrail& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "Parc");
    return *Form1->TabSheetTrail;
}
} // namespace

void CTrailTab::Show(CCanvas* canvas) {
    g_Trail.AttachCanvas(canvas);
    Reset();
}

void CTrailTab::Reset() {
    m_Mode = MODE_MARKS;
    Page().RadioMark->setChecked(true);
    Page().RadioStage->setChecked(false);
    Refresh();
}

void CTrailTab::SetMarkMode() {
    m_Mode = MODE_MARKS;
    Refresh();
}

void CTrailTab::SetStageMode() {
    m_Mode = MODE_STAGES;
    Refresh();
}

void CTrailTab::Click(int x, int y) {
    const int row = y / CELL;
    if (row >= SIZE_FIELD)
        return;
    const int col = x / CELL;
    if (col >= SIZE_FIELD)
        return;
    if (m_Mode == MODE_MARKS)
        g_Trail.ToggleMark(row, col);
    else
        g_Trail.ToggleStage(row, col);
    Refresh();
}

void CTrailTab::NextStage() {
    g_Trail.SelectNextStage();
    Refresh();
}

void CTrailTab::PrevStage() {
    g_Trail.SelectPreviousStage();
    Refresh();
}

void CTrailTab::IncMaxSteps() {
    g_Trail.IncreaseMaxSteps();
    Refresh();
}

void CTrailTab::DecMaxSteps() {
    g_Trail.DecreaseMaxSteps();
    Refresh();
}

void CTrailTab::ClearTrail() {
    g_Trail.ClearAll();
    Refresh();
}

void CTrailTab::Invert() {
    g_Trail.InvertAllMarks();
    Refresh();
}

void CTrailTab::Announce() {
    TTrailField& field = *Page().ImageTrail;
    const int row = field.CursorRow(), col = field.CursorCol();
    QStringList content;
    if (g_Trail.IsMarked(row, col))
        content << TrQ("Marke");
    if (const int stage = g_Trail.FindStage(row, col); stage >= 0)
        content << TrQ("Etappe %1").arg(stage + 1);
    if (content.isEmpty())
        content << TrQ("leer");
    field.setAccessibleName(TrQ("Parcoursfeld, Zeile %1, Spalte %2: %3")
                                .arg(row + 1)
                                .arg(col + 1)
                                .arg(content.join(QStringLiteral(", "))));
}

void CTrailTab::Refresh() {
    TTabSheetTrail& page = Page();
    Announce();
    if (m_Mode == MODE_MARKS) {
        page.HelpTrail->setText(TrQ("Marken setzen oder löschen: Feld anklicken"));
        for (QWidget* control : page.StageGroup())
            control->hide();
        return;
    }
    const CStageInfo info = g_Trail.GetStageInfo();
    page.LabelNumberStages->setText(QString::number(info.m_NumberOfStages));
    page.StageUpDown->SetMax(info.m_NumberOfStages);
    if (info.m_NumberOfStages > 0) {
        page.StageUpDown->setEnabled(true);
        page.StageUpDown->update();
        page.StageUpDown->SetMin(1);
        page.StageUpDown->SetPosition(info.m_CurrentIndex + 1);
        page.MaxStepsUpDown->SetPosition(info.m_MaxSteps);
        page.MaxStepsUpDown->setEnabled(true);
        page.HelpTrail->setText(
            TrQ("Setzen: Vorgängeretappe wählen, neues Etappenziel setzen. Löschen: Anklicken"));
    } else {
        page.StageUpDown->setEnabled(false);
        page.StageUpDown->SetMin(0);
        page.StageUpDown->SetPosition(0);
        page.EditCurrStage->clear();
        page.MaxStepsUpDown->SetPosition(0);
        page.MaxStepsUpDown->setEnabled(false);
        page.EditMaxSteps->clear();
        page.HelpTrail->setText(TrQ("Erstes Etappenziel anklicken"));
    }
    for (QWidget* control : page.StageGroup())
        control->show();
}
