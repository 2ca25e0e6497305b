#pragma once
#include <string>

class CExperiment;
class CExperimentRecorder;

// The experiment this module runs, the Evolution tab's or a series seed's,
// as far as its figures and documentation need it.

// Where its documentation goes: the module's own file system.
constexpr const char* DOCU_DIR = "/docu/";
// Empties DOCU_DIR, so that no file of the experiment before is taken for this one's.
void ClearDocuDir();
// Records this experiment's runs from now on (none: the parameters cannot run),
// on one thread: the page runs one experiment per worker.
void FollowExperiment(CExperiment* experiment);
// The recorder of the experiment followed last; none before the first.
const CExperimentRecorder* FollowedRecorder();
