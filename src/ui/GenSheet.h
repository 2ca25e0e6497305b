#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "model/GenPage.h"
#include "model/PageKeys.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class TClickLabel;
class TImage;
class TRuleGrid;
class TSpinEdit;
class CCanvas;

// The page "Genom": the rules of four states at a time, 32 cells of a turn
// picture and a next-state number, with the controls to change them.
class TTabSheetGenome : public QWidget {
public:
    static constexpr int ROWS = CGenPage::ROWS;
    static constexpr int CELLS = CGenPage::CELLS;

    explicit TTabSheetGenome(QWidget* parent = nullptr);

    // Shows what the page's controller left in its page, with the turn pictures
    // of the main window: up, left, down, right, and plain gray for none.
    void Mirror(const CGenPage& page, const std::array<const CCanvas*, 4>& turns,
                const CCanvas& none);
    // The keys that reach the page itself; a key it leaves goes on.
    void SetKeyHandler(std::function<bool(EPageKey)> handler) { m_OnKey = std::move(handler); }

    QFrame* PanelHeader;
    QLabel* Label36;
    std::array<QLabel*, ANT_VIEWS> LabelViewNumber;
    std::array<TImage*, ANT_VIEWS> ImageView;
    QFrame* Panel2;
    QLabel* Label37;
    std::array<QLabel*, ROWS> LabelGenState;
    TRuleGrid* Panel1;
    // Cell n = 1 ... 32 is element n - 1.
    std::array<TImage*, CELLS> ImaGen;
    std::array<TClickLabel*, CELLS> LabelGen;
    QScrollBar* ScrollBarGenStates;
    QLabel* Label4;
    QLabel* Label38;
    TSpinEdit* SpinEditGenStates;
    QPushButton* ButtonGenZero;
    QPushButton* ButtonGenRandom;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(EPageKey)> m_OnKey;
};
