#include "cli/Checkpoint.h"

#include <iostream>

#include "cli/Output.h"
#include "evolution/PopulationFile.h"
#include "platform/Translation.h"

void CCheckpoint::AfterStep(const CExperiment& experiment, CExperiment::EStep step, CTrace& trace) {
    if (IsCheckpointDue(step, experiment.Generation(), m_nEvery))
        Write(experiment, trace);
}

void CCheckpoint::Write(const CExperiment& experiment, CTrace& trace) {
    if (!m_Path || m_bFailed)
        return;
    trace.Flush();
    CPopulationState state = experiment.Freeze();
    state.m_nTraceBytes = trace.WrittenBytes();
    if (!SaveReported(*m_Path, FormatPopulationFile(state)))
        m_bFailed = true;
}

namespace {
bool OnlySeedDiffers(CParameterValues given, const CParameterValues& frozen) {
    given.randomSeed = frozen.randomSeed;
    return given == frozen;
}
} // namespace

std::optional<CPopulationState> ReadResumedState(const CEvolveOptions& options,
                                                 const CExperimentSetup& setup) {
    const std::string& path = *options.m_Resume;
    CFileRead<CPopulationState> read = ReadInput<CPopulationState>(path, ParsePopulationFile);
    if (!read.m_Document)
        return std::nullopt;
    std::string input;
    std::string what;
    switch (FirstForeignInput(setup, *read.m_Document)) {
    case EForeignInput::NONE:
        return std::move(read.m_Document);
    case EForeignInput::TRAIL:
        input = options.m_Trail;
        what = Tr("nicht der Parcours von ");
        break;
    case EForeignInput::START_GENOME:
        input = options.m_StartPopulation ? *options.m_StartPopulation
                                          : options.m_Genome.value_or("--genome");
        what = Tr("nicht das Startgenom von ");
        break;
    case EForeignInput::PARAMETERS:
        input = OnlySeedDiffers(setup.m_Values, read.m_Document->m_Values)
                    ? "--seed"
                    : options.m_Params.value_or("--params");
        what = Tr("nicht die Parameter von ");
        break;
    case EForeignInput::RULE_MARKING:
        input = "--mark-rule-usage";
        what = Tr("nicht die Regelmarkierung von ");
        break;
    }
    std::cerr << RejectionLine(input, what + path + ".") << '\n';
    return std::nullopt;
}

bool ContinueTrace(const std::string& path, const CPopulationState& state, CTrace& trace) {
    if (state.m_nTraceBytes < 0) {
        std::cerr << RejectionLine(path, Tr("zur Population wurde kein Verlauf geschrieben."))
                  << '\n';
        return false;
    }
    bool longEnough = false;
    const CSaveResult opened = trace.Continue(path, state.m_nTraceBytes, longEnough);
    if (!opened) {
        ReportUnwritten(path, opened);
        return false;
    }
    if (!longEnough) {
        std::cerr << RejectionLine(path, Tr("kürzer als beim Sichern der Population.")) << '\n';
        return false;
    }
    return true;
}
