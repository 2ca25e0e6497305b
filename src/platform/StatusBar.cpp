#include "platform/StatusBar.h"

#include "platform/Assert.h"

CStatusBar::CStatusBar() {
    ResetTexts();
}

void CStatusBar::ResetTexts() {
    m_Texts = {"Parcours", "Parameter", "Genom"};
}

void CStatusBar::SetPanelText(int panel, const std::string& text) {
    ZORBEL_ASSERT(panel >= 0 && panel < PANEL_COUNT, "StatusBar");
    m_Texts[panel] = text;
    if (m_OnChange)
        m_OnChange(panel, text);
}

const std::string& CStatusBar::PanelText(int panel) const {
    ZORBEL_ASSERT(panel >= 0 && panel < PANEL_COUNT, "StatusBar");
    return m_Texts[panel];
}

void CStatusBar::SetChangeHandler(std::function<void(int, const std::string&)> handler) {
    m_OnChange = std::move(handler);
}
