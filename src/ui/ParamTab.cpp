#include "ui/ParamTab.h"

#include <QComboBox>
#include <QLineEdit>

#include "model/ParamPage.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/ParamSheet.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/RadioGroup.h"

namespace {
TTabSheetParameter& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "ParamTab");
    return *Form1->TabSheetParameter;
}
} // namespace

void CParamTab::Check(int row) {
    QLineEdit* box = Page().Boxes()[static_cast<std::size_t>(row)];
    const bool taken = g_ParamPage.Enter(row, box->text().toStdString());
    SetColors(box, taken ? YELLOW_ON_GRAY : YELLOW_ON_RED);
}

void CParamTab::TakeStartGenome() {
    g_ParamPage.TakeStartGenome(Page().RadioGroupStartGenome->ItemIndex());
}

void CParamTab::TakeDocuLevel() {
    g_ParamPage.TakeDocuLevel(Page().ComboBoxDocu->currentIndex());
}

void CParamTab::SetStandardValues() {
    g_ParamPage.SetStandardValues();
    Refresh();
}

void CParamTab::Refresh() {
    g_ParamPage.Refresh();
    TTabSheetParameter& page = Page();
    // Each box whose text changes runs its check; one whose text stays was
    // red for a typed value that the record has now, so it is grey as well.
    const auto boxes = page.Boxes();
    for (int row = 0; row < NUMBER_PARAMETER_COUNT; ++row) {
        SetColors(boxes[row], YELLOW_ON_GRAY);
        boxes[row]->setText(QString::fromStdString(g_ParamPage.Entry(row).m_Text));
    }
    page.RadioGroupStartGenome->SetItemIndex(g_Param.startGenome);
    page.ComboBoxDocu->setCurrentIndex(g_Param.docuLevel);
}
