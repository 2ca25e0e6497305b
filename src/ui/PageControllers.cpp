// The controllers of the window's pages, one each, alive for the whole process.
#include "ui/GenTab.h"
#include "ui/ParamTab.h"
#include "ui/Parc.h"

CGenTab g_GenTab;
CTrailTab g_TrailTab;
CParamTab g_ParamTab;
