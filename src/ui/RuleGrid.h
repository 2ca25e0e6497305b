#pragma once
#include <QFrame>
#include <QRect>
#include <functional>
#include <vector>

#include "model/PageKeys.h"

// The rules of the page "Genom" for the keyboard: a cursor over the cells
// that show rules. Its keys go to the page's controller, which moves the
// cursor and edits the rule under it; a key it leaves goes on to the page.
class TRuleGrid : public QFrame {
    Q_OBJECT
public:
    explicit TRuleGrid(QWidget* parent);

    // Cell n = 1 ... is the n-th one added; the cursor's frame goes round it.
    void AddCell(const QRect& cell);
    void SetCursor(int n);
    int Cursor() const { return m_Cursor; }
    void SetKeyHandler(std::function<bool(EPageKey)> handler) { m_OnKey = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QRect> m_Cells;
    int m_Cursor = 1;
    std::function<bool(EPageKey)> m_OnKey;
};
