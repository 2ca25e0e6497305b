// The page "Parameter" over the window's page model: each box's text goes
// to g_ParamPage, which takes it into the parameters or refuses it.
#include <string>

#include "Bridge.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterKeywords.h"
#include "model/ParamPage.h"

// The parameters in the order of the file's lines: the seven numbers, the
// start genome and the documentation, as an experiment runs them.
ZORBEL_EXPORT int ParameterValue(int index) {
    if (index < NUMBER_PARAMETER_COUNT)
        return g_Param.*NUMBER_PARAMETERS[static_cast<std::size_t>(index)].m_Member;
    return index == NUMBER_PARAMETER_COUNT ? g_Param.startGenome : g_Param.docuLevel;
}

// Every box shows the parameters' value again.
ZORBEL_EXPORT void ParametersShow() {
    g_ParamPage.Refresh();
}

// A new text in a box (UTF-8); 1 when the parameters took it.
ZORBEL_EXPORT int ParameterEnter(int row, const char* text, int size) {
    return g_ParamPage.Enter(row, std::string(text, static_cast<std::size_t>(size))) ? 1 : 0;
}

// 1 while the box holds a text the parameters took.
ZORBEL_EXPORT int ParameterTaken(int row) {
    return g_ParamPage.Entry(row).m_bTaken ? 1 : 0;
}

// The box's text, into the result.
ZORBEL_EXPORT int ParameterText(int row) {
    return SetResult(g_ParamPage.Entry(row).m_Text);
}

// "gültiger Wert: 1 .. 9999", beside the box and the reason of a refusal.
ZORBEL_EXPORT int ParameterRange(int row) {
    return SetResult(CParamPage::RangeText(row));
}

enum ECaption : int { CAPTION_ROW, CAPTION_START_GENOME, CAPTION_DOCU_LEVEL };

// The caption of a number box, or of an item of "Startgenom" or
// "Dokumentation", into the result.
ZORBEL_EXPORT int ParameterCaption(int what, int index) {
    switch (what) {
    case CAPTION_ROW:
        return SetResult(CParamPage::RowCaption(index));
    case CAPTION_START_GENOME:
        return SetResult(CParamPage::StartGenomeCaption(index));
    default:
        return SetResult(CParamPage::DocuLevelCaption(index));
    }
}

ZORBEL_EXPORT int DocuLevelCount() {
    return static_cast<int>(DOCU_LEVEL_NAMES.size());
}

ZORBEL_EXPORT void ParameterStartGenome(int index) {
    g_ParamPage.TakeStartGenome(index);
}

ZORBEL_EXPORT void ParameterDocuLevel(int index) {
    g_ParamPage.TakeDocuLevel(index);
}

ZORBEL_EXPORT void StandardParameters() {
    g_ParamPage.SetStandardValues();
}
