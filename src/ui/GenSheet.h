#pragma once
#include <QWidget>
#include <array>

#include "core/Gen.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class TClickLabel;
class TImage;
class TRuleGrid;
class TSpinEdit;

// The page "Genom": the rules of four states at a time, 32 cells of a turn
// picture and a next-state number, with the controls to change them.
class TTabSheetGenome : public QWidget {
public:
    static constexpr int ROWS = 4;
    static constexpr int CELLS = ROWS * ANT_VIEWS;

    explicit TTabSheetGenome(QWidget* parent = nullptr);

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
    // Page Up and Page Down move the view by one state, wherever the focus is on the page;
    // so do the arrow keys that leave the rules' grid at its top or bottom.
    void keyPressEvent(QKeyEvent* event) override;
};
