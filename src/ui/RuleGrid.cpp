#include "ui/RuleGrid.h"

#include <QKeyEvent>

#include "ui/widgets/CursorFrame.h"
#include "ui/widgets/PageKey.h"

namespace {
// The frame lies in the gap round a cell, where no picture or number covers it.
constexpr int FRAME_GAP = 3;
} // namespace

TRuleGrid::TRuleGrid(QWidget* parent) : QFrame(parent) {
    // Tab brings the focus, a click does not: the mouse works as it always did.
    setFocusPolicy(Qt::TabFocus);
    PresentAsCursorCell(this);
}

void TRuleGrid::AddCell(const QRect& cell) {
    m_Cells.push_back(cell.adjusted(-FRAME_GAP, -FRAME_GAP, FRAME_GAP, FRAME_GAP));
}

void TRuleGrid::SetCursor(int n) {
    if (n == m_Cursor)
        return;
    m_Cursor = n;
    update();
}

void TRuleGrid::keyPressEvent(QKeyEvent* event) {
    ShowCursorFrame(this);
    if (!m_OnKey || !m_OnKey(PageKeyOf(event->key())))
        QFrame::keyPressEvent(event);
}

void TRuleGrid::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The cursor starts at 1 even before a cell has been added.
    if (m_Cursor <= int(m_Cells.size()))
        PaintCursorFrame(this, m_Cells[m_Cursor - 1]);
}
