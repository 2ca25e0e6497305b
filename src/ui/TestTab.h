#pragma once
#include "core/StageWalk.h"

class CCanvas;

// The controller of the page "Test": the walk of the ant under the genome,
// one step per "Schritt" or per tick of the window's test timer.
class CTest {
public:
    // Starts the walk over on this canvas.
    void Show(CCanvas* canvas);
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    // One step; at the last stage's target a run stops.
    void Step();
    void Refresh();

    const CStageWalk& Walk() const { return m_Walk; }

private:
    CStageWalk m_Walk;
};

extern CTest g_Test;
