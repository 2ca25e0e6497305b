// The window's Auswertung of the Evolution tab's experiment in the worker
// that runs it: its figures, its effort picture and the files it saves, as
// zorbel-cli evolve --json and a sweep of its one seed write them.
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Bridge.h"
#include "Followed.h"
#include "evolution/Experiment.h"
#include "files/ElFile.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/figures/FewRunsMark.h"
#include "lab/figures/FigureTable.h"
#include "lab/files/StudyOutputs.h"
#include "lab/pictures/EffortSvg.h"
#include "model/DocumentSlots.h"
#include "model/EvolTab.h"
#include "model/WindowInputs.h"
#include "platform/Translation.h"

namespace {
CRunTable Runs() {
    const CExperimentRecorder* recorder = FollowedRecorder();
    return recorder ? recorder->EndedRuns() : CRunTable();
}

std::vector<COutputFile> Outputs() {
    const CExperiment* experiment = g_EvolTab.Experiment();
    const std::optional<CWindowInputs> inputs =
        experiment ? std::optional<CWindowInputs>(experiment->Evol().Values()) : std::nullopt;
    return EvaluationOutputs(Runs(), inputs ? &*inputs : nullptr);
}
} // namespace

// The page's file of that name holds these bytes, which the worker loaded:
// the result names it as zorbel-cli is given it, while it holds what ran.
ZORBEL_EXPORT void KeepDocumentFile(int kind, const char* name, const char* data, int size) {
    // In the root, as a file of the page's folder; the result leaves the folder out.
    const std::string path = std::string("/") + name;
    std::ofstream(path, std::ios::binary).write(data, size);
    CElFile& slot = DocumentSlot(static_cast<EDocumentKind>(kind));
    slot.SplitFullName(path);
    slot.ShowStatus(false);
}

ZORBEL_EXPORT int EvaluationFigureCount() {
    return static_cast<int>(CaptionedFigures().size());
}

// A row of the window's table of figures: its caption, a tab, its value.
ZORBEL_EXPORT int EvaluationFigure(int row) {
    const CFigure& figure = *CaptionedFigures()[static_cast<std::size_t>(row)];
    return SetResult(std::string(Tr(figure.m_Caption)) + '\t' +
                     MarkedScreenText(figure, ComputeStatistics(Runs())));
}

// The note beside an effort that rests on few runs; empty where there is none.
ZORBEL_EXPORT int EvaluationFewRuns() {
    return SetResult(FewRunsEffort(ComputeStatistics(Runs())) ? FewRunsNote(Tr) : std::string());
}

// effort.svg as the files hold it, but in the page's language.
ZORBEL_EXPORT int EvaluationPicture() {
    const CRunTable table = Runs();
    return SetResult(EffortSvg(EffortCurve(table), ComputeStatistics(table).m_Effort, Tr));
}

// How many files the Auswertung saves, and each one's name, then its bytes.
ZORBEL_EXPORT int EvaluationFileCount() {
    return static_cast<int>(Outputs().size());
}

ZORBEL_EXPORT int EvaluationFileName(int index) {
    return SetResult(Outputs()[static_cast<std::size_t>(index)].m_Name);
}

ZORBEL_EXPORT int EvaluationFileBytes(int index) {
    return SetResult(std::move(Outputs()[static_cast<std::size_t>(index)].m_Bytes));
}
