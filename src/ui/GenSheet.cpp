#include "ui/GenSheet.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/Canvas.h"
#include "ui/Pictures.h"
#include "ui/RuleGrid.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/PageKey.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/Translated.h"

namespace {
constexpr int CELL_X[ANT_VIEWS] = {8, 64, 120, 176, 232, 288, 344, 401};
constexpr int CELL_Y[TTabSheetGenome::ROWS] = {8, 40, 72, 105};
constexpr int NUMBER_X[ANT_VIEWS] = {32, 88, 144, 200, 256, 312, 368, 424};
constexpr int STATE_Y[TTabSheetGenome::ROWS] = {8, 40, 73, 105};

template <class TPanel> TPanel* PlacePanel(TPanel* panel, int x, int y, int width, int height) {
    panel->setGeometry(x, y, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

void Centre(QLabel* label) {
    label->setAlignment(Qt::AlignCenter);
}
} // namespace

TTabSheetGenome::TTabSheetGenome(QWidget* parent) : QWidget(parent) {
    const QFont bold13 = ArialFont(13, true), bold16 = ArialFont(16, true);

    PanelHeader = PlacePanel(new QFrame(this), 128, 48, 457, 81);
    Label36 = MakeLabel(PanelHeader, TrQ("Sicht"), 208, 8, 0, 0, bold16);
    Label36->adjustSize();
    for (int k = 0; k < ANT_VIEWS; ++k) {
        LabelViewNumber[k] =
            MakeLabel(PanelHeader, QString::number(k), 24 + 56 * k, 32, 17, 19, bold16);
        Centre(LabelViewNumber[k]);
        ImageView[k] = new TImage(PanelHeader, 8 + 56 * k, 56, 49, 16);
        DrawViewPicture(ImageView[k]->Canvas(), k, clWhite);
    }

    Panel2 = PlacePanel(new QFrame(this), 8, 136, 113, 137);
    Label37 = MakeLabel(Panel2, TrQ("Zustand"), 8, 56, 0, 0, bold16);
    Label37->adjustSize();
    for (int row = 0; row < ROWS; ++row) {
        LabelGenState[row] = MakeLabel(Panel2, QString(), 80, STATE_Y[row], 25, 24, bold16);
        Centre(LabelGenState[row]);
        SetColors(LabelGenState[row], YELLOW_ON_GRAY);
    }

    Panel1 = PlacePanel(new TRuleGrid(this), 128, 136, 457, 137);
    SetColors(Panel1, BLACK_ON_SILVER);
    for (int n = 0; n < CELLS; ++n) {
        const int x = CELL_X[n % ANT_VIEWS], y = CELL_Y[n / ANT_VIEWS];
        ImaGen[n] = new TImage(Panel1, x, y, 24, 24);
        LabelGen[n] = new TClickLabel(Panel1);
        LabelGen[n]->setGeometry(NUMBER_X[n % ANT_VIEWS], y, 25, 24);
        LabelGen[n]->setFont(bold16);
        Centre(LabelGen[n]);
        SetColors(LabelGen[n], YELLOW_ON_GRAY);
        Panel1->AddCell(ImaGen[n]->geometry().united(LabelGen[n]->geometry()));
    }

    ScrollBarGenStates = new QScrollBar(Qt::Vertical, this);
    ScrollBarGenStates->setGeometry(592, 136, 17, 137);
    // A track click and Page Up / Page Down move one state, as the arrows do.
    ScrollBarGenStates->setPageStep(1);
    ScrollBarGenStates->setRange(0, 0);
    ScrollBarGenStates->setFocusPolicy(Qt::TabFocus);
    ScrollBarGenStates->setAccessibleName(TrQ("Erster gezeigter Zustand"));

    Label4 = MakeLabel(this, TrQ("Zum Ändern einer Regel auf den Pfeil bzw. die Zahl klicken!"),
                       172, 280, 0, 0, bold13);
    Label4->adjustSize();
    Label38 = MakeLabel(this, TrQ("Anzahl innerer Zustände:"), 16, 340, 0, 0, bold16);
    Label38->adjustSize();
    SpinEditGenStates = new TSpinEdit(this, 216, 332, 49, 29, 1, MAX_STATES);
    SpinEditGenStates->setFont(bold16);
    SetColors(SpinEditGenStates, YELLOW_ON_GRAY);
    Label38->setBuddy(SpinEditGenStates);
    ButtonGenZero = MakeButton(this, TrQ("Alle Regeln auf 0"), 312, 336, 149, 25, bold16);
    ButtonGenRandom = MakeButton(this, TrQ("Zufallswahl"), 504, 336, 105, 25, bold16);
}

void TTabSheetGenome::keyPressEvent(QKeyEvent* event) {
    if (!m_OnKey || !m_OnKey(PageKeyOf(event->key())))
        QWidget::keyPressEvent(event);
}

void TTabSheetGenome::Mirror(const CGenPage& page, const std::array<const CCanvas*, 4>& turns,
                             const CCanvas& none) {
    for (int row = 0; row < ROWS; ++row)
        LabelGenState[row]->setText(QString::fromStdString(page.LabelGenState[row]));
    {
        // What they would report the controller has already.
        const QSignalBlocker scrollBar(ScrollBarGenStates), spinEdit(SpinEditGenStates);
        ScrollBarGenStates->setRange(0, page.m_ScrollMax);
        ScrollBarGenStates->setValue(page.m_ScrollPosition);
        SpinEditGenStates->setValue(page.m_SpinEditGenStates);
    }
    Panel1->SetCursor(page.m_Cursor);
    Panel1->setAccessibleName(QString::fromStdString(page.GridName));
    for (int n = 0; n < CELLS; ++n) {
        const CGenCell& cell = page.m_Cells[n];
        CCanvas& picture = ImaGen[n]->Canvas();
        LabelGen[n]->setText(QString::fromStdString(cell.LabelGen));
        if (!cell.m_bShown) {
            picture.Assign(none);
        } else if (cell.m_Turn >= 0 && cell.m_Turn < 4) {
            picture.Assign(*turns[cell.m_Turn]);
        } else {
            picture.BrushColor = clSilver;
            picture.FillRect(0, 0, picture.Width(), picture.Height());
        }
    }
}
