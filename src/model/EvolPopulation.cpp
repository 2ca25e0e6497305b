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
} // namespace

CFileOutcome CEvolTab::SavePopulation(CFileDialog& dialog) {
    if (!m_pExperiment)
        return {};
    return SaveDocument(m_PopulationFile, dialog, [this] { return PopulationText(); });
}

std::string CEvolTab::PopulationText() const {
    return m_pExperiment ? FormatPopulationFile(m_pExperiment->Freeze()) : std::string();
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

// A population file through the dialog, handed to `take`, which says why not.
template <class Take> CFileOutcome OpenPopulation(CElFile& slot, CFileDialog& dialog, Take take) {
    // A file refused leaves the experiment as it was, saved or not.
    const bool modified = slot.IsModified();
    std::optional<CPopulationState> opened;
    CFileOutcome outcome = LoadDocument<CPopulationState>(
        slot, dialog, ParsePopulationFile, MAX_POPULATION_FILE_BYTES,
        [&opened](const CPopulationState& state) { opened = state; });
    if (!opened)
        return outcome;
    if (const std::string why = take(*opened); !why.empty()) {
        outcome.m_Result = EFileResult::Failed;
        outcome.m_Error = CReadError{0, why};
        slot.ShowStatus(modified);
    }
    return outcome;
}
} // namespace

std::string CEvolTab::ContinueFrom(const CPopulationState& state) {
    const CExperimentSetup setup = ContinuedSetup(state);
    if (const EForeignInput foreign = WindowForeignInput(setup, state);
        foreign != EForeignInput::NONE)
        return ForeignInputText(foreign);
    ShowExperiment(setup, &state);
    return {};
}

std::string CEvolTab::StartFrom(const CPopulationState& state) {
    CExperimentSetup setup = WindowExperimentSetup();
    ::StartFromPopulation(setup, state);
    if (std::string why = CEvol::RejectParameters(setup.m_Values, setup.m_nStates); !why.empty())
        return why;
    m_StartedFrom = state;
    ShowExperiment(setup, nullptr);
    return {};
}

CFileOutcome CEvolTab::ContinuePopulation(CFileDialog& dialog) {
    return OpenPopulation(m_PopulationFile, dialog,
                          [this](const CPopulationState& state) { return ContinueFrom(state); });
}

CFileOutcome CEvolTab::StartFromPopulation(CFileDialog& dialog) {
    return OpenPopulation(m_PopulationFile, dialog,
                          [this](const CPopulationState& state) { return StartFrom(state); });
}
