// The controllers of the window's pages, one each, alive for the whole process.
#include "ui/GenTab.h"
#include "ui/ParamTab.h"
#include "ui/SelfTab.h"
#include "ui/TestTab.h"
#include "ui/TrailTab.h"

CGenTab g_GenTab;
CTrailTab g_TrailTab;
CSelf g_Self;
CTest g_Test;
CParamTab g_ParamTab;
