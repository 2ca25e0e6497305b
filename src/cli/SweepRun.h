#pragma once
#include "lab/run/StudyRun.h"

// What zorbel-cli sweep was asked for.
struct CSweepOptions {
    CStudyRequest m_Study;
    int m_nJobs = 1;
};

// One experiment per setting and seed of the shard's slice, each exactly what
// evolve writes with a parameter file of the setting's values and that seed,
// then the summary of them all: 0, 1 (an input or output failed, or an
// experiment), 2 (a setting refused before anything ran) or 130 (interrupted).
int RunSweep(const CSweepOptions& options);
