#pragma once
#include <QWidget>
#include <array>

#include "platform/StatusBar.h"

class QLabel;

// The main window's status bar: three text panels, no size grip, mirroring the
// model's status texts. The panels keep their usual widths (the last one the
// rest of the bar) until a text needs more; a text too long for the room left
// is shortened in the middle; the panel's tooltip names the whole file.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, CStatusBar::PANEL_COUNT> PANEL_WIDTHS = {130, 350, 120};

    TStatusBar(QWidget* parent, int x, int y, int width, int height);
    ~TStatusBar() override;

    // What the panel shows.
    QString PanelText(int panel) const;
    QString PanelToolTip(int panel) const;

signals:
    // A document showed its status in the panel.
    void PanelChanged(int panel);

private:
    void ShowAll();

    std::array<QLabel*, CStatusBar::PANEL_COUNT> m_Panels{};
    // The model's texts and paths the panels were last laid out for.
    std::array<QString, CStatusBar::PANEL_COUNT> m_Texts, m_Paths;
};
