// The controllers of the window's pages, one each, alive for the whole process.
#include "ui/Parc.h"
#include "ui/Self.h"
#include "ui/Test.h"

CTrailTab g_TrailTab;
CSelf g_Self;
CTest g_Test;
