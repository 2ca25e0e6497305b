// The three documents of the page: the trail, the genome and the nine
// parameters, loaded all or nothing, saved, and edited as the window's
// pages edit them (the parameters in Parameters.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "Bridge.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "files/ReadError.h"
#include "platform/Random.h"

namespace {
enum EDocument : int { DOCUMENT_TRAIL = 0, DOCUMENT_GENOME = 1, DOCUMENT_PARAMETERS = 2 };

// A document the reader accepts whole replaces the page's; otherwise the
// result holds why not, as the window's message ends.
template <class Document, class Parse, class Take>
bool Load(std::string_view bytes, Parse parse, Take take) {
    Document document;
    CReadError error;
    if (!parse(bytes, document, error)) {
        SetResult(error.Describe());
        return false;
    }
    take(document);
    SetResult({});
    return true;
}

} // namespace

ZORBEL_EXPORT int LoadDocument(int kind, const char* data, int size) {
    const std::string_view bytes(data, static_cast<std::size_t>(size));
    switch (kind) {
    case DOCUMENT_TRAIL:
        return Load<CTrailDocument>(bytes, ParseTrailFile, [](const CTrailDocument& document) {
            g_Trail.TakeDocument(document);
        });
    case DOCUMENT_GENOME:
        return Load<CGenDocument>(bytes, ParseGenFile, [](const CGenDocument& document) {
            g_Gen.TakeDocument(document);
            g_Param.numberAntStates = document.m_NoOfStates;
        });
    default:
        // As the Parameter page gives the values to the genome.
        return Load<CParameterValues>(bytes, ParseParameterFile,
                                      [](const CParameterValues& values) {
                                          static_cast<CParameterValues&>(g_Param) = values;
                                          ApplyNumberOfStates(values, g_Gen);
                                      });
    }
}

ZORBEL_EXPORT int SaveDocument(int kind, int markUsed) {
    switch (kind) {
    case DOCUMENT_TRAIL:
        return SetResult(FormatTrailFile(g_Trail.ToDocument()));
    case DOCUMENT_GENOME:
        return SetResult(FormatGenFile(g_Gen.ToDocument(), markUsed != 0));
    default:
        return SetResult(FormatParameterFile(g_Param.Values()));
    }
}

// The trail: bit 0 a mark, bit 1 a stage, bit 2 the selected stage.
ZORBEL_EXPORT int TrailCell(int row, int col) {
    const int stage = g_Trail.FindStage(row, col);
    return (g_Trail.IsMarked(row, col) ? 1 : 0) | (stage >= 0 ? 2 : 0) |
           (stage >= 0 && stage == g_Trail.CurrentStageIndex() ? 4 : 0);
}

// The stage's index in the trail's order, -1 for a cell without one.
ZORBEL_EXPORT int TrailStage(int row, int col) {
    return g_Trail.FindStage(row, col);
}

ZORBEL_EXPORT void ToggleMark(int row, int col) {
    g_Trail.ToggleMark(row, col);
}

ZORBEL_EXPORT void ToggleStage(int row, int col) {
    g_Trail.ToggleStage(row, col);
}

ZORBEL_EXPORT void SelectStage(int forward) {
    if (forward)
        g_Trail.SelectNextStage();
    else
        g_Trail.SelectPreviousStage();
}

ZORBEL_EXPORT void ChangeBudget(int up) {
    if (up)
        g_Trail.IncreaseMaxSteps();
    else
        g_Trail.DecreaseMaxSteps();
}

ZORBEL_EXPORT void ClearTrail() {
    g_Trail.ClearAll();
}

ZORBEL_EXPORT void InvertMarks() {
    g_Trail.InvertAllMarks();
}

// 0: the selected stage's number from 1 (0 without stages), 1: its budget, 2: the stage count.
ZORBEL_EXPORT int StageInfo(int what) {
    const CStageInfo info = g_Trail.GetStageInfo();
    switch (what) {
    case 0:
        return info.m_NumberOfStages == 0 ? 0 : info.m_CurrentIndex + 1;
    case 1:
        return info.m_NumberOfStages == 0 ? 0 : info.m_MaxSteps;
    default:
        return info.m_NumberOfStages;
    }
}

// The genome: a rule packed as PackRule packs it.
ZORBEL_EXPORT int GenomeStates() {
    return g_Gen.GetNumStates();
}

ZORBEL_EXPORT int GenomeRule(int state, int view) {
    return PackRule(g_Gen.Rule(state, view));
}

ZORBEL_EXPORT void SetGenomeRule(int state, int view, int turn, int nextState) {
    CRule& rule = g_Gen.Rule(state, view);
    rule.m_Turn = static_cast<std::int8_t>(turn & 3);
    rule.m_NextState = nextState;
    g_Gen.MarkModified();
}

// As the Genome page's count of states, which is also the parameters' one.
ZORBEL_EXPORT void SetGenomeStates(int states) {
    g_Gen.SetNumStates(states);
    g_Param.numberAntStates = states;
}

ZORBEL_EXPORT void ZeroGenome() {
    g_Gen.ZeroRules();
}

ZORBEL_EXPORT void RandomGenome() {
    g_Gen.RandomFill(g_Random);
}
