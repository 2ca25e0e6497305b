#include "ui/PageControllers.h"

#include "ui/GenTab.h"
#include "ui/ParamTab.h"
#include "ui/SelfTab.h"
#include "ui/TestTab.h"
#include "ui/TrailTab.h"

// One each, alive for the whole process. In the order of process start they
// come after the model's genome (g_GenTab), after its ant (g_TrailTab, g_Self,
// g_Test) and after its parameter record (g_ParamTab); none of them reaches
// another global while it is created.
CGenTab g_GenTab;
CTrailTab g_TrailTab;
CSelf g_Self;
CTest g_Test;
CParamTab g_ParamTab;

void ResetPageControllers() {
    g_GenTab = CGenTab();
    g_TrailTab = CTrailTab();
    g_Self = CSelf();
    g_Test = CTest();
    g_ParamTab = CParamTab();
}
