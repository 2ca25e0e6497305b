#pragma once
#include <string>

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Evol.h"
#include "evolution/EvolTab.h"
#include "evolution/Parameter.h"

// The process's one genome, trail, ant and parameter record. The page
// controllers of the window are defined beside the window.
extern CGen g_Gen;
extern CTrail g_Trail;
extern CAnt g_Ant;
extern CParameter g_Param;
extern CEvolTab g_EvolTab;
extern CEvol g_Evol;
// Prefix of every documentation file name: a directory with its trailing separator.
extern std::string g_DocuDir;
extern bool g_MarkRuleUsage;
extern bool g_AccelerateEvolution;

// Back to the state of a fresh process start: a test, or the command-line program.
void ResetGlobals();
