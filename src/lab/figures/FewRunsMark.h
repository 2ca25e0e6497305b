#pragma once
#include <string>

#include "lab/figures/ExperimentStatistics.h"
#include "lab/figures/FigureTable.h"
#include "platform/Translation.h"

// Where efforts stand side by side, one that rests on few runs carries this
// mark, and a note beside them says what it means.
constexpr const char* FEW_RUNS_MARK = "*";
// Whether there is an effort and it rests on few runs.
bool FewRunsEffort(const CExperimentStatistics& statistics);
// The effort's text, marked where it rests on few runs.
std::string FewRunsMarked(std::string effort, const CExperimentStatistics& statistics);
// A figure's text on the screen, the effort marked where it rests on few runs.
std::string MarkedScreenText(const CFigure& figure, const CExperimentStatistics& statistics);
// "* Rechenaufwand unzuverlässig: unter 10 Erfolgen oder 30 Läufen", in words.
std::string FewRunsNote(CWording words);
