#include "ui/widgets/StatusBarWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace {
// The end that must stay visible: the extension and the unsaved marker.
QString KeptTail(const QString& text) {
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? text.mid(dot) : text.right(text.endsWith(QLatin1Char('*')) ? 1 : 0);
}

// A text too wide for its panel loses the middle of its name, never the
// caption before it nor its extension and marker.
QString FittedText(const QLabel& panel, const QString& text) {
    const QFontMetrics metrics(panel.font());
    const int room = panel.contentsRect().width() - 2 * panel.indent();
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    const QString caption = colon < 0 ? QString() : text.left(colon + 2);
    const QString tail = KeptTail(text.mid(caption.size()));
    const QString name = text.mid(caption.size(), text.size() - caption.size() - tail.size());
    const int nameRoom =
        room - metrics.horizontalAdvance(caption) - metrics.horizontalAdvance(tail);
    return caption + metrics.elidedText(name, Qt::ElideMiddle, nameRoom) + tail;
}
} // namespace

TStatusBar::TStatusBar(QWidget* parent, int x, int y, int width, int height) : QWidget(parent) {
    setGeometry(x, y, width, height);
    int left = 0;
    for (int i = 0; i < CStatusBar::PANEL_COUNT; ++i) {
        QLabel* panel = new QLabel(this);
        // The last panel takes the rest of the bar, so that a genome's name fits.
        const bool last = i + 1 == CStatusBar::PANEL_COUNT;
        panel->setGeometry(
            left, 0, last ? std::max(PANEL_WIDTHS[i], width - left) : PANEL_WIDTHS[i], height);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panel->setTextFormat(Qt::PlainText); // file names, never markup
        m_Panels[i] = panel;
        Show(i);
        left += PANEL_WIDTHS[i];
    }
    g_StatusBar.SetChangeHandler([this](int panel, const std::string&) { Show(panel); });
}

TStatusBar::~TStatusBar() {
    g_StatusBar.SetChangeHandler(nullptr);
}

void TStatusBar::Show(int panel) {
    QLabel& label = *m_Panels[panel];
    label.setText(FittedText(label, QString::fromStdString(g_StatusBar.PanelText(panel))));
    label.setToolTip(QString::fromStdString(g_StatusBar.PanelPath(panel)));
}

QString TStatusBar::PanelText(int panel) const {
    return m_Panels[panel]->text();
}

QString TStatusBar::PanelToolTip(int panel) const {
    return m_Panels[panel]->toolTip();
}
