#include <optional>

#include "evolution/ExperimentSetup.h"
#include "evolution/Parameter.h"
#include "evolution/PopulationFile.h"
#include "files/DocumentFile.h"
#include "model/EvolTab.h"
#include "model/WindowExperiment.h"

namespace {
std::string ForeignInputText(EForeignInput input) {
    switch (input) {
    case EForeignInput::NONE:
        break;
    case EForeignInput::TRAIL:
        return Tr("die Population stammt nicht vom geladenen Parcours");
    case EForeignInput::PARAMETERS:
        return Tr("die Population stammt nicht von den eingestellten Parametern");
    case EForeignInput::START_GENOME:
        return Tr("die Population stammt nicht vom geladenen Genom als Startgenom");
    case EForeignInput::RULE_MARKING:
        return Tr("„Regelbenutzung markieren“ ist anders eingestellt als beim Speichern der "
                  "Population");
    }
    return {};
}

// The chosen file's state, or none with the outcome saying why.
std::optional<CPopulationState> OpenPopulation(CElFile& slot, CFileDialog& dialog,
                                               CFileOutcome& outcome) {
    std::optional<CPopulationState> opened;
    outcome = LoadDocument<CPopulationState>(
        slot, dialog, ParsePopulationFile, MAX_POPULATION_FILE_BYTES,
        [&opened](const CPopulationState& state) { opened = state; });
    return opened;
}

void Refuse(CFileOutcome& outcome, const std::string& why) {
    outcome.m_Result = EFileResult::Failed;
    outcome.m_Error = CReadError{0, why};
}
} // namespace

CFileOutcome CEvolTab::SavePopulation(CFileDialog& dialog) {
    if (!m_pExperiment)
        return {};
    return SaveDocument(m_PopulationFile, dialog,
                        [this] { return FormatPopulationFile(m_pExperiment->Freeze()); });
}

CExperimentSetup CEvolTab::ContinuedSetup(const CPopulationState& state) const {
    CExperimentSetup setup = WindowExperimentSetup();
    if (m_StartedFrom) {
        CExperimentSetup started = setup;
        ::StartFromPopulation(started, *m_StartedFrom);
        if (StartGenomeDigest(started) == state.m_GenomeSha256)
            return started;
    }
    return setup;
}

namespace {
// From random genomes the window's genome plays no part in the experiment:
// after a step it is the experiment's best anyway.
EForeignInput WindowForeignInput(const CExperimentSetup& setup, const CPopulationState& state) {
    const EForeignInput foreign = FirstForeignInput(setup, state);
    if (foreign != EForeignInput::START_GENOME || !setup.m_StartPopulation.empty() ||
        setup.m_Values.startGenome != START_RANDOM)
        return foreign;
    return setup.m_bMarkRuleUsage == state.m_bMarkRuleUsage ? EForeignInput::NONE
                                                            : EForeignInput::RULE_MARKING;
}
} // namespace

CFileOutcome CEvolTab::ContinuePopulation(CFileDialog& dialog) {
    CFileOutcome outcome;
    const std::optional<CPopulationState> state = OpenPopulation(m_PopulationFile, dialog, outcome);
    if (!state)
        return outcome;
    const CExperimentSetup setup = ContinuedSetup(*state);
    if (const EForeignInput foreign = WindowForeignInput(setup, *state);
        foreign != EForeignInput::NONE) {
        Refuse(outcome, ForeignInputText(foreign));
        return outcome;
    }
    ShowExperiment(setup, &*state);
    return outcome;
}

CFileOutcome CEvolTab::StartFromPopulation(CFileDialog& dialog) {
    CFileOutcome outcome;
    const std::optional<CPopulationState> state = OpenPopulation(m_PopulationFile, dialog, outcome);
    if (!state)
        return outcome;
    CExperimentSetup setup = WindowExperimentSetup();
    ::StartFromPopulation(setup, *state);
    if (const std::string why = CEvol::RejectParameters(setup.m_Values, setup.m_nStates);
        !why.empty()) {
        Refuse(outcome, why);
        return outcome;
    }
    m_StartedFrom = state;
    ShowExperiment(setup, nullptr);
    return outcome;
}
