#pragma once
#include <string>

#include "core/StageWalk.h"
#include "model/Pages.h"

// The page "Test" as both front ends show it: the ant's walk under the
// genome, one step per "Schritt" or per tick of "Laufen", and the texts of
// the step it made and of the one it makes next.
class CTestPage {
public:
    // "Laufen": one step per this many milliseconds.
    static constexpr int RUN_INTERVAL_MS = 10;

    // The page shown or "Zurück": a run stops, the walk starts over.
    void Show();
    // The walk from the trail's start, the rules' used marks cleared; a run
    // goes on from there.
    void Reset();
    // One step under the rule of the ant's state and view; true when it
    // reached the last stage's target, where "Laufen" stops.
    bool Step();
    // "Schritt": stops a run and makes one step.
    void PressStep();
    // "Laufen": a run, one step per tick; pressed during a run it changes nothing.
    void PressRun() { m_bRunning = true; }
    // One tick of the run's timer.
    void Tick();
    // Either front end tells every page it shows: "Test" starts over,
    // "Parcours" and "Selber Ameise" stop a run, and on the other pages it
    // goes on out of sight.
    void PageShown(EPage page);
    bool IsRunning() const { return m_bRunning; }

    const CStageWalk& Walk() const { return m_Walk; }
    // "erreicht: 14 von 38": the stages the fitness walk would count so far,
    // empty without stages.
    std::string ReachedText() const;
    // "2 / 5": the state and view whose rule the next step applies.
    std::string RuleNumberText() const;
    // "nach links": the next step's turn.
    std::string NextTurnText() const;
    int NextState() const;

private:
    CStageWalk m_Walk;
    bool m_bRunning = false;
};

extern CTestPage g_TestPage;
