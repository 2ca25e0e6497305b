#pragma once
#include <functional>

#include "core/StageWalk.h"
#include "model/PageKeys.h"
#include "model/StageTexts.h"

class CCanvas;

// The page "Selber Ameise" as its controller leaves it: the stage labels,
// and the ant's heading and view, whose pictures the front ends draw.
struct CSelfPage {
    CStageTexts m_Stage;
    int m_Heading = 0;
    int m_View = 0;
};

// The controller of the page "Selber Ameise": the user is the ant and picks
// the turn of every move. The genome plays no part. Both front ends forward
// their events here and show what Page() holds.
class CSelf {
public:
    // Starts the walk over on this canvas.
    void Show(CCanvas* canvas);
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    // Turn 0 straight on, 1 left, 2 back, 3 right; then one cell on.
    void Move(int turn);
    // While the page is shown, wherever the focus is: the arrow keys press
    // the arrows, up straight on, left, down back, right. False for another key.
    bool Key(EPageKey key);
    void Refresh();

    const CStageWalk& Walk() const { return m_Walk; }
    const CSelfPage& Page() const { return m_Page; }
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

private:
    CStageWalk m_Walk;
    CSelfPage m_Page;
    std::function<void()> m_OnChange;
};

extern CSelf g_Self;
