/*
 * Carries values between the parameter page and g_Param. The check of a number box goes through
 * Check, which lets Accept validate and store the text and then turns the box grey. Refresh goes
 * the other way, and the texts it sets can run the same checks again. Changes are reported through
 * g_Param.m_File. The page is reached through Form1, which must exist before any of these methods
 * runs.
 */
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
#include "ui/widgets/Palette.h"
#include "ui/widgets/RadioGroup.h"

namespace {
TTabSheetParameter& Page() {
    ZORBEL_ASSERT(Form1 != nullptr, "ParamTab");
    return *Form1->TabSheetParameter;
}
} // namespace

// Population and parents are checked against each other's stored value, not
// against the other box's text.
bool CParamTab::Accept(int parameter) {
    const CNumberParameter& limits = NUMBER_PARAMETERS[parameter];
    QLineEdit* box = Page().Boxes()[parameter];
    const std::string text = box->text().toStdString();
    // An empty box is refused without beep or red, so the user can clear it before typing; the
    // record keeps its old number.
    if (text.empty())
        return false;
    // With 10 parents stored, a population of 9 is refused. The 1 still holds if the stored number
    // of parents is 0.
    const std::int32_t min =
        parameter == PARAM_POPULATION ? std::max(1, g_Param.numberParents) : limits.m_Min;
    std::int32_t value = 0;
    // The conversion comes first, so that the limits are compared only with a number that was
    // really read.
    if (!StrToInt32(text, value) || value < min || value > limits.UpperLimit(g_Param)) {
        Beep();
        SetColors(box, YELLOW_ON_RED);
        return false;
    }
    std::int32_t& member = g_Param.*limits.m_Member;
    // An unchanged number reports nothing. So the checks that Refresh sets off, with texts taken
    // from the record, do not mark it as changed.
    if (value != member)
        g_Param.m_File.ShowStatus(true);
    member = value;
    return true;
}

void CParamTab::Check(int parameter) {
    if (!Accept(parameter))
        return;
    if (parameter == PARAM_ANT_STATES)
        ApplyNumberOfStates(g_Param, g_Gen);
    SetColors(Page().Boxes()[parameter], YELLOW_ON_GRAY);
}

void CParamTab::CheckNumberEvolRuns() {
    Check(PARAM_EVOL_RUNS);
}

void CParamTab::CheckMaxNumberGenerations() {
    Check(PARAM_MAX_GENERATIONS);
}

void CParamTab::CheckNumberAntStates() {
    Check(PARAM_ANT_STATES);
}

void CParamTab::CheckPopulationSize() {
    Check(PARAM_POPULATION);
}

void CParamTab::CheckNumberParents() {
    Check(PARAM_PARENTS);
}

void CParamTab::CheckMutationRatePercent() {
    Check(PARAM_MUTATION);
}

void CParamTab::CheckRandomSeed() {
    Check(PARAM_SEED);
}

void CParamTab::TakeStartGenome() {
    const int index = Page().RadioGroupStartGenome->ItemIndex();
    // No selection gives a negative index; cast to std::uint8_t, -1 would be stored as 255.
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
    // The record comes first, because Refresh copies from it to the page.
    g_Param.SetStandardValues();
    Refresh();
    g_Param.m_File.ShowStatus(true);
}

void CParamTab::Refresh() {
    TTabSheetParameter& page = Page();
    // Each box whose text changes runs its check; one whose text stays was
    // red for a typed value that the record has now, so it is grey as well.
    const auto boxes = page.Boxes();
    // The record already holds all the new values, so a check run by one box compares with the
    // final values of the others, whatever the row order.
    for (int row = 0; row < NUMBER_PARAMETER_COUNT; ++row) {
        SetColors(boxes[row], YELLOW_ON_GRAY);
        boxes[row]->setText(QString::number(g_Param.*NUMBER_PARAMETERS[row].m_Member));
    }
    page.RadioGroupStartGenome->SetItemIndex(g_Param.startGenome);
    page.ComboBoxDocu->setCurrentIndex(g_Param.docuLevel);
}
