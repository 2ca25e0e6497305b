#pragma once
#include <string>
#include <vector>

#include "lab/study/StudySettings.h"
#include "platform/Translation.h"

// study.svg, SVG that a browser shows as it is: for one varied parameter the
// success rate as bars with its Wilson interval and the effort as a line over
// the parameter's values, on two axes; for two a grid of cells coloured by
// success rate with the effort written in each; empty for any other number of
// varied parameters. The titles and labels in words: as written for the
// file, through Tr for the window, whose rates then take its decimal mark.
std::string StudySvg(const std::vector<CVaried>& varied, const CSettingFigures& figures,
                     CWording words = AsWritten);

// Whether any setting's effort rests on few runs; then a picture grows by
// FOOTNOTE_H for a line at its foot that says what the efforts' mark means.
bool AnyFewRuns(const CSettingFigures& figures);
constexpr double FOOTNOTE_H = 24;
std::string FewRunsFootnote(double height, CWording words);

std::string StudyBarsSvg(const CVaried& varied, const CSettingFigures& figures,
                         CWording words = AsWritten);
// The first parameter's values are the rows, the second's the columns.
std::string StudyGridSvg(const CVaried& rows, const CVaried& columns,
                         const CSettingFigures& figures, CWording words = AsWritten);
