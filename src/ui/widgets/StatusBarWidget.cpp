#include "ui/widgets/StatusBarWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <numeric>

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

using CWidths = std::array<int, CStatusBar::PANEL_COUNT>;

// The usual widths while every text fits them (the last panel the rest of the
// bar). Else the texts that fit an equal share of what the shorter ones leave
// are whole, and the longer ones share the rest; the last panel takes what
// is left over.
CWidths PanelWidths(const CWidths& needs, int total) {
    CWidths usual = TStatusBar::PANEL_WIDTHS;
    const int others = std::accumulate(usual.begin(), usual.end() - 1, 0);
    usual.back() = std::max(usual.back(), total - others);
    bool fit = true;
    for (std::size_t i = 0; i < needs.size(); ++i)
        fit = fit && needs[i] <= usual[i];
    if (fit)
        return usual;
    CWidths order{};
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&needs](int a, int b) { return needs[a] < needs[b]; });
    CWidths widths{};
    int left = total;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int share = left / static_cast<int>(order.size() - k);
        widths[order[k]] = std::min(needs[order[k]], share);
        left -= widths[order[k]];
    }
    widths.back() += left;
    return widths;
}
} // namespace

TStatusBar::TStatusBar(QWidget* parent, int x, int y, int width, int height) : QWidget(parent) {
    setGeometry(x, y, width, height);
    for (QLabel*& panel : m_Panels) {
        panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panel->setTextFormat(Qt::PlainText); // file names, never markup
    }
    ShowAll();
    g_StatusBar.SetChangeHandler([this](int panel, const std::string&) {
        ShowAll();
        emit PanelChanged(panel);
    });
}

TStatusBar::~TStatusBar() {
    g_StatusBar.SetChangeHandler(nullptr);
}

// A new text can take room from its neighbours, or give it back.
void TStatusBar::ShowAll() {
    // A document shows its status at every change, mostly with the same text.
    std::array<QString, CStatusBar::PANEL_COUNT> texts, paths;
    for (int i = 0; i < CStatusBar::PANEL_COUNT; ++i) {
        texts[i] = QString::fromStdString(g_StatusBar.PanelText(i));
        paths[i] = QString::fromStdString(g_StatusBar.PanelPath(i));
    }
    if (texts == m_Texts && paths == m_Paths)
        return;
    m_Texts = texts;
    m_Paths = paths;
    CWidths needs{};
    for (int i = 0; i < CStatusBar::PANEL_COUNT; ++i) {
        const QLabel& label = *m_Panels[i];
        const int edges = label.width() - label.contentsRect().width() + 2 * label.indent();
        needs[i] = label.fontMetrics().horizontalAdvance(texts[i]) + std::max(edges, 0);
    }
    const CWidths widths = PanelWidths(needs, width());
    int left = 0;
    for (int i = 0; i < CStatusBar::PANEL_COUNT; ++i) {
        QLabel& label = *m_Panels[i];
        label.setGeometry(left, 0, widths[i], height());
        label.setText(FittedText(label, texts[i]));
        label.setToolTip(paths[i]);
        left += widths[i];
    }
}

QString TStatusBar::PanelText(int panel) const {
    return m_Panels[panel]->text();
}

QString TStatusBar::PanelToolTip(int panel) const {
    return m_Panels[panel]->toolTip();
}
