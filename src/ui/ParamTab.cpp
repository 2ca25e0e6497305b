#include "ui/ParamTab.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "core/Gen.h"
#include "evolution/Parameter.h"
#include "platform/Assert.h"
#include "platform/Beep.h"
#include "platform/NumberConversion.h"
#include "ui/MainWindow.h"
#include "ui/ParamSheet.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/RadioGroup.h"

namespace {
const QColor BOX_TEXT(255, 255, 0);
const QColor BOX_ACCEPTED(128, 128, 128);
const QColor BOX_REJECTED(255, 0, 0);

TTabSheetParameter& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "ParamTab");
    return *Form1->TabSheetParameter;
}
} // namespace

bool CParamTab::Accept(QLineEdit* box, std::int32_t& member, std::int32_t min, std::int32_t max) {
    const std::string text = box->text().toStdString();
    if (text.empty())
        return false;
    std::int32_t value = 0;
    if (!StrToInt32(text, value) || value < min || value > max) {
        Beep();
        SetColors(box, {BOX_TEXT, BOX_REJECTED});
        return false;
    }
    if (value != member)
        g_Param.m_File.ShowStatus(true);
    member = value;
    return true;
}

void CParamTab::Check(QLineEdit* box, std::int32_t& member, std::int32_t min, std::int32_t max) {
    if (Accept(box, member, min, max))
        SetColors(box, {BOX_TEXT, BOX_ACCEPTED});
}

void CParamTab::CheckNumberEvolRuns() {
    Check(Page().EditNumberEvolRuns, g_Param.numberEvolRuns, 1, MAX_COUNT_VALUE);
}

void CParamTab::CheckMaxNumberGenerations() {
    Check(Page().EditMaxNumberGenerations, g_Param.maxNumberGenerations, 1, MAX_COUNT_VALUE);
}

void CParamTab::CheckNumberAntStates() {
    QLineEdit* box = Page().EditNumberAntStates;
    if (!Accept(box, g_Param.numberAntStates, 1, MAX_STATES))
        return;
    g_Gen.SetNumStates(g_Param.numberAntStates);
    SetColors(box, {BOX_TEXT, BOX_ACCEPTED});
}

// Population and parents are checked against each other's stored value, not
// against the other box's text.
void CParamTab::CheckPopulationSize() {
    Check(Page().EditPopulationSize, g_Param.populationSize, std::max(1, g_Param.numberParents),
          MAX_COUNT_VALUE);
}

void CParamTab::CheckNumberParents() {
    Check(Page().EditNumberParents, g_Param.numberParents, 0, g_Param.populationSize);
}

void CParamTab::CheckMutationRatePercent() {
    Check(Page().EditMutationRatePercent, g_Param.mutationRatePercent, 0, 100);
}

void CParamTab::CheckRandomSeed() {
    Check(Page().EditRandomSeed, g_Param.randomSeed, 0, MAX_SEED);
}

void CParamTab::TakeStartGenome() {
    const int index = Page().RadioGroupStartGenome->ItemIndex();
    if (index < 0)
        return;
    if (index != g_Param.startGenome)
        g_Param.m_File.ShowStatus(true);
    g_Param.startGenome = static_cast<std::uint8_t>(index);
}

void CParamTab::TakeDocuLevel() {
    const int index = Page().ComboBoxDocu->currentIndex();
    if (index < 0)
        return;
    g_Param.docuLevel = static_cast<std::uint8_t>(index);
    g_Param.m_File.ShowStatus(true);
}

void CParamTab::SetStandardValues() {
    g_Param.SetStandardValues();
    Refresh();
    g_Param.m_File.ShowStatus(true);
}

void CParamTab::Refresh() {
    TTabSheetParameter& page = Page();
    // Each box whose text changes runs its check.
    const std::int32_t values[] = {g_Param.numberEvolRuns,  g_Param.maxNumberGenerations,
                                   g_Param.numberAntStates, g_Param.populationSize,
                                   g_Param.numberParents,   g_Param.mutationRatePercent,
                                   g_Param.randomSeed};
    const auto boxes = page.Boxes();
    for (std::size_t row = 0; row < boxes.size(); ++row)
        boxes[row]->setText(QString::number(values[row]));
    page.RadioGroupStartGenome->SetItemIndex(g_Param.startGenome);
    page.ComboBoxDocu->setCurrentIndex(g_Param.docuLevel);
}
