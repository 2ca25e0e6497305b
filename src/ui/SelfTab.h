#pragma once
#include "core/StageWalk.h"

class CCanvas;

// The controller of the page "Selber Ameise": the user is the ant and picks
// the turn of every move. The genome plays no part.
class CSelf {
public:
    // Starts the walk over on this canvas.
    void Show(CCanvas* canvas);
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    // Turn 0 straight on, 1 left, 2 back, 3 right; then one cell on.
    void Move(int turn);
    void Refresh();

    const CStageWalk& Walk() const { return m_Walk; }

private:
    CStageWalk m_Walk;
};

extern CSelf g_Self;
