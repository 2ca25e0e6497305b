#pragma once
class CCanvas;

// The page "Test" in the window: forwards "Zurück", "Schritt", "Laufen" and
// the test timer to g_TestPage and draws what it shows.
class CTest {
public:
    // Starts the walk over on this canvas.
    void Show(CCanvas* canvas);
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    void PressStep();
    void PressRun();
    // One tick of the window's test timer.
    void Tick();
    // A page that stops the run was shown.
    void StopRun();
    void Refresh();

private:
    // The test timer runs while the page's run does.
    static void FollowRun();
};

extern CTest g_Test;
