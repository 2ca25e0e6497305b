#pragma once
#include <cstdint>
#include <functional>

#include "model/PageKeys.h"
#include "model/TrailPage.h"

class CCanvas;

// The controller of the page "Parcours": turns the page's events into trail
// operations and keeps the page in line with the trail. Both front ends
// forward their events here and show what Page() holds.
class CTrailTab {
public:
    enum EMode : std::uint8_t { MODE_MARKS = 0, MODE_STAGES = 1 };

    void Show(CCanvas* canvas);
    void Reset();
    void SetMarkMode();
    void SetStageMode();
    // A press on the trail image, in the window's image pixels.
    void Click(int x, int y);
    // A press on a cell, by the mouse or on the cell cursor.
    void PressCell(int row, int col);
    // The field's keys: the arrows move the cell cursor, wrapping round as
    // the torus does, and Space presses its cell. False for a key it leaves.
    bool FieldKey(EPageKey key);
    // A press on an up-down's upper or lower arrow: it moves within its
    // range, and only a move changes the stage or the budget.
    void PressStageUpDown(bool up);
    void PressMaxStepsUpDown(bool up);
    void NextStage();
    void PrevStage();
    void IncMaxSteps();
    void DecMaxSteps();
    void ClearTrail();
    void Invert();
    void Refresh();
    // Names the cell under the field's cursor for a screen reader:
    // "Parcoursfeld, Zeile 3, Spalte 5: Marke, Etappe 2".
    void Announce();

    std::uint8_t Mode() const { return m_Mode; }
    const CTrailPage& Page() const { return m_Page; }
    // Run after every change of the page.
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

private:
    void Changed();

    std::uint8_t m_Mode = MODE_MARKS;
    CTrailPage m_Page;
    std::function<void()> m_OnChange;
};

extern CTrailTab g_TrailTab;
