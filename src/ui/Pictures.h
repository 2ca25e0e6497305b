#pragma once
#include "platform/Colors.h"

class CCanvas;

// The program's own artwork, drawn in code.

// The splash window's title: a red ant carrying a microchip, and a welcome.
void DrawTitlePicture(CCanvas& canvas);
// The three front cells of a view, left to right: front-left (4), front (2),
// front-right (1); black where marked.
void DrawViewPicture(CCanvas& canvas, int view, TColor freeColor = clSilver);
// An arrow, yellow on gray unless told; heading 0 east, 1 north, 2 west, 3 south.
void DrawArrowPicture(CCanvas& canvas, int heading, TColor arrow = clYellow,
                      TColor ground = clGray);
void DrawPlainGray(CCanvas& canvas);
