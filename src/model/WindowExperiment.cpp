#include "model/WindowExperiment.h"

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "platform/Paths.h"
#include "platform/Random.h"

#include <filesystem>
#include <system_error>

namespace {
bool SameDirectory(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}
} // namespace

void ChooseWindowDocuDir(const std::string& home) {
    g_HomeDocuDir.clear();
    if (home.empty() || !SameDirectory(WorkingDirectoryPrefix(), home))
        return;
    g_HomeDocuDir = DocuDirPrefix(home) + "Zorbel" + PreferredSeparator();
    g_DocuDir = g_HomeDocuDir;
}

CExperimentSetup WindowExperimentSetup() {
    CExperimentSetup setup;
    setup.m_Values = g_Param.Values();
    PackStartGenome(g_Gen, setup);
    setup.m_Trail = g_Trail.ToDocument();
    setup.m_DocuDir = g_DocuDir;
    // The home folder's own documentation folder is made when first needed.
    if (setup.m_Values.docuLevel != DOCU_NONE && !g_HomeDocuDir.empty() &&
        g_DocuDir == g_HomeDocuDir) {
        std::error_code error;
        std::filesystem::create_directories(g_DocuDir, error);
    }
    setup.m_bMarkRuleUsage = g_MarkRuleUsage;
    return setup;
}

void ShowInWindow(const CEvol& evol) {
    // The ant and the trail's current stage stay where the walk of the
    // last individual left them, as when every walk ran on them.
    g_Ant.Init();
    CStage stage;
    if (g_Trail.GetFirstStage(stage)) {
        const CWalkEnd& end = evol.LastWalkEnd();
        // That walk marked the rules it used in the window's genome.
        if (evol.MarkRuleUsage() && stage.m_MaxSteps > 0)
            g_Gen.MarkModified();
        g_Ant.m_State = end.m_State;
        g_Ant.m_Row = end.m_Row;
        g_Ant.m_Col = end.m_Col;
        g_Ant.m_Heading = end.m_Heading;
        for (std::int32_t k = 0; k < end.m_StageIndex; ++k)
            g_Trail.GetNextStage(stage);
    }
    TakeEvolvedGenome(evol.States(), evol.Best().Genome(), evol.Random().GetState());
}

void TakeEvolvedGenome(int states, const std::uint8_t* genome, std::uint32_t randomState) {
    const CGenDocument before = g_Gen.ToDocument();
    g_Gen.FromBytes(states, genome);
    // The genome is no longer the file it was loaded from or saved to.
    if (!(g_Gen.ToDocument() == before))
        g_Gen.MarkModified();
    // The genome page's random rules go on from where the experiment's draws ended.
    g_Random.SetState(randomState);
}

void BeforeWindowExperimentStep(CExperiment& experiment) {
    experiment.Evol().SetMarkRuleUsage(g_MarkRuleUsage);
}
