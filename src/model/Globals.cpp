#include "model/Globals.h"

#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"

// Defined in the order of process start.
CGen g_Gen;
CTrail g_Trail;
CAnt g_Ant;
CParameter g_Param;
CEvolTab g_EvolTab;
CEvol g_Evol;
std::string g_DocuDir = WorkingDirectoryPrefix();
bool g_MarkRuleUsage = false;
bool g_AccelerateEvolution = false;

void ResetGlobals() {
    g_Gen = CGen();
    g_Trail = CTrail();
    g_Ant = CAnt();
    g_Param = CParameter();
    g_EvolTab = CEvolTab();
    g_Evol.Reset();
    g_GenomeLength = 0;
    g_DocuDir = WorkingDirectoryPrefix();
    g_MarkRuleUsage = false;
    g_AccelerateEvolution = false;
    g_Random.SetState(0);
    g_StatusBar.ResetTexts();
}
