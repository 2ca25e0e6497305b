#pragma once
#include "evolution/Experiment.h"

// What the window's one genome, ant, trail and generator show of the
// experiment on the Evolution page. Everything the window expects of the
// experiment beyond its own results happens here.

// The experiment the window's parameters, genome, trail and documentation
// directory describe.
CExperimentSetup WindowExperimentSetup();
// Leaves the window's objects as if the last evaluation had run on them.
void ShowInWindow(const CEvol& evol);
// ShowInWindow after each evaluation.
CExperimentObserver WindowExperimentObserver(const CExperiment& experiment);
// Before each step: the menu may have switched rule marking since the last one.
void BeforeWindowExperimentStep(CExperiment& experiment);
