#pragma once
#include <array>
#include <functional>
#include <string>

// The main window's status bar as the model sees it: three text panels.
// The GUI mirrors every change; without a window the texts are only kept.
class CStatusBar {
public:
    static constexpr int PANEL_COUNT = 3;
    CStatusBar();
    // The texts the panels show before any document reports.
    void ResetTexts();
    // The path is the whole name of the panel's file, for a panel too narrow for it.
    void SetPanelText(int panel, const std::string& text, const std::string& path = {});
    const std::string& PanelText(int panel) const;
    const std::string& PanelPath(int panel) const;
    void SetChangeHandler(std::function<void(int panel, const std::string& text)> handler);

private:
    std::array<std::string, PANEL_COUNT> m_Texts;
    std::array<std::string, PANEL_COUNT> m_Paths;
    std::function<void(int, const std::string&)> m_OnChange;
};

extern CStatusBar g_StatusBar;
