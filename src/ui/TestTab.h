#pragma once
#include "model/Pages.h"

// The page "Test" in the window: forwards "Zurück", "Schritt", "Laufen" and
// the test timer to g_TestPage and draws what it shows.
class CTest {
public:
    // Any page of the window was shown; the Test page draws on the canvas
    // the trail has.
    void PageShown(EPage page);
    // "Zurück": the walk starts over.
    void Back() { PageShown(EPage::Test); }
    // Starts the walk over on the canvas the trail already has.
    void Reset();
    void PressStep();
    void PressRun();
    // One tick of the window's test timer.
    void Tick();
    void Refresh();

private:
    // The test timer runs while the page's run does.
    static void FollowRun();
};

extern CTest g_Test;
