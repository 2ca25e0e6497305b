#include "ui/PageControllers.h"

#include "ui/ParamTab.h"
#include "ui/TestTab.h"

// One each, alive for the whole process. In the order of process start they
// come after the model's ant (g_Test) and after its parameter record
// (g_ParamTab); none of them reaches another global while it is created.
CTest g_Test;
CParamTab g_ParamTab;

void ResetPageControllers() {
    g_Test = CTest();
    g_ParamTab = CParamTab();
}
