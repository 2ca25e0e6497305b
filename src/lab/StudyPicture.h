#pragma once
#include <string>

#include "lab/StudySummary.h"

// The picture a study's folder shows first: study.svg for one or two varied
// parameters, effort.svg over all seeds for a sweep of seeds alone; empty
// for more varied parameters or without a result.
std::string StudyPicture(const CStudySummary& summary);
