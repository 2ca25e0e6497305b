#pragma once
#include <cstdint>

class CCanvas;

// The controller of the page "Parcours": turns the page's events into trail
// operations and keeps the page's controls in line with the trail.
class CTrailTab {
public:
    enum EMode : std::uint8_t { MODE_MARKS = 0, MODE_STAGES = 1 };

    void Show(CCanvas* canvas);
    void Reset();
    void SetMarkMode();
    void SetStageMode();
    // A press on the trail image, in image pixels.
    void Click(int x, int y);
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

private:
    std::uint8_t m_Mode = MODE_MARKS;
};

extern CTrailTab g_TrailTab;
