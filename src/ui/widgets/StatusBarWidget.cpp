#include "ui/widgets/StatusBarWidget.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget* parent, int x, int y, int width, int height) : QWidget(parent) {
    setGeometry(x, y, width, height);
    int left = 0;
    for (int i = 0; i < CStatusBar::PANEL_COUNT; ++i) {
        QLabel* panel = new QLabel(QString::fromStdString(g_StatusBar.PanelText(i)), this);
        panel->setGeometry(left, 0, PANEL_WIDTHS[i], height);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panel->setTextFormat(Qt::PlainText); // file names, never markup
        m_Panels[i] = panel;
        left += PANEL_WIDTHS[i];
    }
    g_StatusBar.SetChangeHandler([this](int panel, const std::string& text) {
        m_Panels[panel]->setText(QString::fromStdString(text));
    });
}

TStatusBar::~TStatusBar() {
    g_StatusBar.SetChangeHandler(nullptr);
}

QString TStatusBar::PanelText(int panel) const {
    return m_Panels[panel]->text();
}
