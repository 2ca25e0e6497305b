#pragma once
#include <QFrame>
#include <QRect>
#include <vector>

// The rules of the page "Genom" for the keyboard: the arrow keys move a cursor
// over the cells that show rules, Space turns the cell's arrow and Enter
// advances its next state, as clicks on them do. An arrow past the top or
// bottom row goes on to the page, which scrolls by a state.
class TRuleGrid : public QFrame {
    Q_OBJECT
public:
    TRuleGrid(QWidget* parent, int columns);

    // Cell n = 1 ... is the n-th one added; the cursor's frame goes round it.
    void AddCell(const QRect& cell);
    // The rows that show rules; the cursor stays within them.
    void SetRows(int rows);
    int Cursor() const { return m_Cursor; }

signals:
    void Turn(int n);
    void NextState(int n);
    void CursorMoved(int n);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveTo(int row, int col);

    std::vector<QRect> m_Cells;
    int m_nColumns;
    int m_nRows = 0;
    int m_Cursor = 1;
};
