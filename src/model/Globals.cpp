#include "model/Globals.h"

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/EvAnt.h"
#include "evolution/Parameter.h"
#include "files/ElFile.h"
#include "model/EvolTab.h"
#include "model/GenTab.h"
#include "model/ParamPage.h"
#include "model/SelfTab.h"
#include "model/TestPage.h"
#include "model/TrailTab.h"
#include "model/WindowExperiment.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"

// Defined in one unit so that they are created in the order of process start,
// the platform's stand-ins first. The window's page controllers that are not
// the model's belong between them at the places ui/PageControllers.cpp names.
CRandom g_Random;
CStatusBar g_StatusBar;
CGen g_Gen;
CGenTab g_GenTab;
CTrail g_Trail;
CAnt g_Ant;
CTrailTab g_TrailTab;
CSelf g_Self;
CParameter g_Param;
CEvolTab g_EvolTab;
CParamPage g_ParamPage;
CTestPage g_TestPage;
std::string g_DocuDir = WorkingDirectoryPrefix();
std::string g_HomeDocuDir;
std::string g_FirstDir;
bool g_MarkRuleUsage = false;
bool g_AccelerateEvolution = false;

void ResetGlobals() {
    g_Random.SetState(0);
    g_StatusBar.ResetTexts();
    g_Gen = CGen();
    g_GenTab = CGenTab();
    g_Trail = CTrail();
    g_Ant = CAnt();
    g_TrailTab = CTrailTab();
    g_Self = CSelf();
    g_Param = CParameter();
    g_EvolTab = CEvolTab();
    g_ParamPage = CParamPage();
    g_TestPage = CTestPage();
    g_DocuDir = WorkingDirectoryPrefix();
    g_HomeDocuDir.clear();
    g_FirstDir.clear();
    g_MarkRuleUsage = false;
    g_AccelerateEvolution = false;
}
