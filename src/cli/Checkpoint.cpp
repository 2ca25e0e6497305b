#include "cli/Checkpoint.h"

#include <iostream>

#include "cli/Output.h"
#include "evolution/PopulationFile.h"
#include "platform/Translation.h"

CCheckpoint::CCheckpoint(const std::optional<std::string>& path, int every)
    : m_pSave(path ? std::make_unique<CBackgroundSave>(*path) : nullptr), m_nEvery(every) {}

void CCheckpoint::AfterStep(const CExperiment& experiment, CExperiment::EStep step, CTrace& trace) {
    if (IsCheckpointDue(step, experiment.Generation(), m_nEvery))
        Write(experiment, trace);
}

void CCheckpoint::Write(const CExperiment& experiment, CTrace& trace) {
    if (!m_pSave)
        return;
    trace.Flush();
    auto state = std::make_shared<CPopulationState>(experiment.Freeze());
    state->m_nTraceBytes = trace.WrittenBytes();
    m_pSave->Save([state] { return FormatPopulationFile(*state); });
}

bool CCheckpoint::Finish() {
    if (!m_pSave)
        return true;
    const CSaveResult saved = m_pSave->Wait();
    if (!saved)
        ReportUnwritten(m_pSave->Path(), saved);
    return static_cast<bool>(saved);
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
    CFileRead<CPopulationState> read =
        ReadInput<CPopulationState>(path, ParsePopulationFile, MAX_POPULATION_FILE_BYTES);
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
