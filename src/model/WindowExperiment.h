#pragma once
#include <cstdint>
#include <string>

#include "evolution/Experiment.h"

// What the window's one genome, ant, trail and generator show of the
// experiment on the Evolution page. Everything the window expects of the
// experiment beyond its own results happens here.

// Where the window documents when it was started in the home folder, as from
// the desktop's menu: a folder of its own there, never among the user's files.
// Empty when the program started elsewhere.
extern std::string g_HomeDocuDir;
// Sets g_DocuDir (and g_HomeDocuDir) for a program started in the working
// directory it has now, with this home folder.
void ChooseWindowDocuDir(const std::string& home);

// The experiment the window's parameters, genome, trail and documentation
// directory describe.
CExperimentSetup WindowExperimentSetup();
// Leaves the window's objects as if the last evaluation had run on them.
void ShowInWindow(const CEvol& evol);
// "Genom speichern", the genome page and the test walk work on a
// generation's best during an experiment and on the last one's after it:
// the genome takes these packed rules, and the draws go on from the
// experiment's.
void TakeEvolvedGenome(int states, const std::uint8_t* genome, std::uint32_t randomState);
// Before each step: the menu may have switched rule marking since the last one.
void BeforeWindowExperimentStep(CExperiment& experiment);
