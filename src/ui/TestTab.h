#pragma once
class CCanvas;

// The page "Test" in the window: forwards "Zurück", "Schritt" and the test
// timer to g_TestPage and draws what it shows.
class CTest {
public:
    // Starts the walk over on this canvas.
    void Show(CCanvas* canvas);
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    // One step; at the last stage's target a run stops.
    void Step();
    void Refresh();
};

extern CTest g_Test;
