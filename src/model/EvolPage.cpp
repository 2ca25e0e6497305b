#include "model/EvolPage.h"

CEvolPage::CEvolPage()
    : ImageEvolFitness(GRAPH_WIDTH, GRAPH_HEIGHT), ImageEvolPop(GRAPH_WIDTH, GRAPH_HEIGHT) {
    // The texts the page shows before the first experiment.
    m_Captions = {"99", "999", "9999", "99", "9999", "1", "9999", "1", "9999", "9999"};
}

void CEvolPage::SetCaption(EEvolLabel label, const std::string& text) {
    m_Captions[static_cast<int>(label)] = text;
    Changed();
}

const std::string& CEvolPage::Caption(EEvolLabel label) const {
    return m_Captions[static_cast<int>(label)];
}

void CEvolPage::SetButtonsEnabled(bool enabled) {
    m_bButtonsEnabled = enabled;
    Changed();
}

void CEvolPage::SetLabelPopGraphicsVisible(bool visible) {
    m_bLabelPopGraphicsVisible = visible;
    Changed();
}

void CEvolPage::SetDocuDir(const std::string& dir) {
    m_DocuDir = dir;
    Changed();
}

void CEvolPage::SetTimerEnabled(bool enabled) {
    m_bTimerEnabled = enabled;
    Changed();
}

void CEvolPage::Changed() {
    if (m_nBatches > 0)
        m_bChangedInBatch = true;
    else if (m_OnChange)
        m_OnChange();
}

CEvolPage::CBatch::CBatch(CEvolPage& page) : m_Page(page) {
    ++m_Page.m_nBatches;
}

CEvolPage::CBatch::~CBatch() {
    if (--m_Page.m_nBatches == 0 && m_Page.m_bChangedInBatch) {
        m_Page.m_bChangedInBatch = false;
        m_Page.Changed();
    }
}
