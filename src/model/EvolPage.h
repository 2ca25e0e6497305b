#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Canvas.h"

// One point of the fitness graph.
struct CLocation {
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;

    bool operator==(const CLocation&) const = default;
};

// The labels of the Evolution page that the experiment writes.
enum class EEvolLabel {
    LabelEvolMaxFit1,
    LabelEvolCurrFit,
    LabelEvolMaxGen1,
    LabelEvolMaxFit2,
    LabelEvolPopulSize,
    LabelEvolCurrGeneration,
    LabelEvolMaxGen2,
    LabelEvolCurrEvolRun,
    LabelEvolMaxRuns,
    LabelEvolSuccessRuns,
};
constexpr int EVOL_LABEL_COUNT = 10;

// The Evolution page's controls as the experiment sees them. The window
// mirrors them after every change; without a window they are only kept.
class CEvolPage {
public:
    static constexpr int GRAPH_WIDTH = 350;
    static constexpr int GRAPH_HEIGHT = 140;

    CEvolPage();

    void SetCaption(EEvolLabel label, const std::string& text);
    const std::string& Caption(EEvolLabel label) const;
    // ButtonEvolGen, ButtonEvolRun, ButtonEvolStart and ButtonEvolHalt together.
    void SetButtonsEnabled(bool enabled);
    bool ButtonsEnabled() const { return m_bButtonsEnabled; }
    // LabelPopGraphics, "Außer Betrieb!" over the population graph.
    void SetLabelPopGraphicsVisible(bool visible);
    bool LabelPopGraphicsVisible() const { return m_bLabelPopGraphicsVisible; }
    // Where the experiment writes its documentation; empty when it writes none.
    void SetDocuDir(const std::string& dir);
    const std::string& DocuDir() const { return m_DocuDir; }
    // The main window's TimerEvolve.
    void SetTimerEnabled(bool enabled);
    bool TimerEnabled() const { return m_bTimerEnabled; }
    void SetChangeHandler(std::function<void()> handler) { m_OnChange = std::move(handler); }

    // For its lifetime the page's changes are gathered, and the window
    // mirrors them once at its end: a batch of generations costs the window
    // one update, not one per label and generation.
    class CBatch {
    public:
        explicit CBatch(CEvolPage& page);
        ~CBatch();
        CBatch(const CBatch&) = delete;
        CBatch& operator=(const CBatch&) = delete;

    private:
        CEvolPage& m_Page;
    };

    CCanvas ImageEvolFitness;
    CCanvas ImageEvolPop;

private:
    void Changed();

    std::array<std::string, EVOL_LABEL_COUNT> m_Captions;
    std::string m_DocuDir;
    bool m_bButtonsEnabled = true;
    bool m_bLabelPopGraphicsVisible = false;
    bool m_bTimerEnabled = false;
    int m_nBatches = 0;
    bool m_bChangedInBatch = false;
    std::function<void()> m_OnChange;
};
