#include "platform/StatusBar.h"

#include "platform/Assert.h"
#include "platform/Translation.h"

CStatusBar::CStatusBar() {
    ResetTexts();
}

void CStatusBar::ResetTexts() {
    m_Texts = {Tr("Parcours"), Tr("Parameter"), Tr("Genom")};
    m_Paths = {};
}

void CStatusBar::SetPanelText(int panel, const std::string& text, const std::string& path) {
    ZORBEL_ASSERT(panel >= 0 && panel < PANEL_COUNT, "StatusBar");
    m_Texts[panel] = text;
    m_Paths[panel] = path;
    if (m_OnChange)
        m_OnChange(panel, text);
}

const std::string& CStatusBar::PanelText(int panel) const {
    ZORBEL_ASSERT(panel >= 0 && panel < PANEL_COUNT, "StatusBar");
    return m_Texts[panel];
}

const std::string& CStatusBar::PanelPath(int panel) const {
    ZORBEL_ASSERT(panel >= 0 && panel < PANEL_COUNT, "StatusBar");
    return m_Paths[panel];
}

void CStatusBar::SetChangeHandler(std::function<void(int, const std::string&)> handler) {
    m_OnChange = std::move(handler);
}
