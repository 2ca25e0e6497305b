#pragma once
#include <string>

#include "lab/study/StudyResults.h"
#include "platform/Translation.h"

// The picture a study's folder shows first: study.svg for one or two varied
// parameters, effort.svg over all seeds for a sweep of seeds alone; empty
// for more varied parameters or without a result. The labels in words, as
// the writers of those files take them.
std::string StudyPicture(const CStudyResults& summary, CWording words = AsWritten);
