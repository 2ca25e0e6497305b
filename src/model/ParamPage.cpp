#include "model/ParamPage.h"

#include <algorithm>

#include "core/Gen.h"
#include "evolution/ParameterKeywords.h"
#include "platform/Beep.h"
#include "platform/NumberConversion.h"
#include "platform/Translation.h"

std::string CParamPage::RangeText(int row) {
    const CNumberParameter& parameter = NUMBER_PARAMETERS[static_cast<std::size_t>(row)];
    const std::string min =
        row == PARAM_POPULATION ? Tr("Elternzahl") : std::to_string(parameter.m_Min);
    const std::string max =
        parameter.m_bAtMostPopulation ? Tr("Pop'größe") : std::to_string(parameter.m_Max);
    return FillPlaceholders(Tr("gültiger Wert: %1 .. %2"), {min, max});
}

std::string CParamPage::RowCaption(int row) {
    return Tr(NUMBER_PARAMETERS[static_cast<std::size_t>(row)].m_Caption);
}

std::string CParamPage::StartGenomeCaption(int index) {
    return Tr(START_GENOME_NAMES[static_cast<std::size_t>(index)].m_Caption);
}

std::string CParamPage::DocuLevelCaption(int index) {
    return Tr(DOCU_LEVEL_NAMES[static_cast<std::size_t>(index)].m_Caption);
}

// Population and parents are checked against each other's stored value, not
// against the other box's text.
bool CParamPage::Enter(int row, const std::string& text) {
    const CNumberParameter& limits = NUMBER_PARAMETERS[static_cast<std::size_t>(row)];
    CEntry& entry = m_Entries[static_cast<std::size_t>(row)];
    entry.m_Text = text;
    const std::int32_t min =
        row == PARAM_POPULATION ? std::max(1, g_Param.numberParents) : limits.m_Min;
    std::int32_t value = 0;
    entry.m_bTaken = !text.empty() && StrToInt32(text, value) && value >= min &&
                     value <= limits.UpperLimit(g_Param);
    if (!entry.m_bTaken) {
        if (!text.empty())
            Beep();
        return false;
    }
    std::int32_t& member = g_Param.*limits.m_Member;
    if (value != member)
        g_Param.m_File.ShowStatus(true);
    member = value;
    if (row == PARAM_ANT_STATES)
        ApplyNumberOfStates(g_Param, g_Gen);
    return true;
}

void CParamPage::Refresh() {
    for (int row = 0; row < NUMBER_PARAMETER_COUNT; ++row)
        m_Entries[static_cast<std::size_t>(row)] = {
            std::to_string(g_Param.*NUMBER_PARAMETERS[static_cast<std::size_t>(row)].m_Member),
            true};
    ApplyNumberOfStates(g_Param, g_Gen);
}

void CParamPage::TakeStartGenome(int index) {
    if (index < 0)
        return;
    if (index != g_Param.startGenome)
        g_Param.m_File.ShowStatus(true);
    g_Param.startGenome = static_cast<std::uint8_t>(index);
}

void CParamPage::TakeDocuLevel(int index) {
    if (index < 0)
        return;
    g_Param.docuLevel = static_cast<std::uint8_t>(index);
    g_Param.m_File.ShowStatus(true);
}

void CParamPage::SetStandardValues() {
    g_Param.SetStandardValues();
    Refresh();
    g_Param.m_File.ShowStatus(true);
}
