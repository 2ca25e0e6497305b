// The controllers of the window's pages, one each, alive for the whole process.
#include "ui/Parc.h"

CTrailTab g_TrailTab;
