#include "ui/SelfSheet.h"

#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include "model/SelfTab.h"
#include "model/TurnNames.h"
#include "platform/Canvas.h"
#include "ui/Pictures.h"
#include "ui/WalkControls.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/PageKey.h"
#include "ui/widgets/Translated.h"

namespace {
constexpr int ARROW_BUTTON = 36;
constexpr int GLYPH = 24;

// A black arrow on whatever grey the button's face has.
QIcon ArrowGlyph(int heading) {
    constexpr TColor GROUND = clWhite;
    CCanvas canvas(GLYPH, GLYPH);
    DrawArrowPicture(canvas, heading, clBlack, GROUND);
    QImage glyph(GLYPH, GLYPH, QImage::Format_ARGB32);
    for (int y = 0; y < GLYPH; ++y)
        for (int x = 0; x < GLYPH; ++x)
            glyph.setPixel(x, y, canvas.Pixel(x, y) == GROUND ? 0u : 0xFF000000u);
    return QIcon(QPixmap::fromImage(glyph));
}

// The arrows point relative to the ant: up, heading 1, is always straight on.
QPushButton* MakeArrowButton(QWidget* page, int turn, int x, int y) {
    auto* button = new QPushButton(page);
    button->setAccessibleName(TrQ("Schritt %1").arg(QString::fromStdString(TurnName(turn))));
    button->setGeometry(x, y, ARROW_BUTTON, ARROW_BUTTON);
    button->setIcon(ArrowGlyph((turn + 1) % 4));
    button->setIconSize(QSize(GLYPH, GLYPH));
    return button;
}
} // namespace

TTabSheetSelf::TTabSheetSelf(QWidget* parent) : QWidget(parent) {
    const CWalkPageFrame frame = MakeWalkPageFrame(this, 120);
    BevelSelfField = frame.m_FieldBevel;
    ImageSelber = frame.m_Field;
    BevelSelfPrev = frame.m_PrevBevel;
    ImageSelfPrevDir = frame.m_PrevDir;
    LabelSelfCurrStage = frame.m_Stage.m_CurrStage;
    LabelSelfStepsNow = frame.m_Stage.m_StepsNow;
    LabelSelfMaxSteps = frame.m_Stage.m_MaxSteps;
    BevelSelfView = frame.m_ViewBevel;
    ViewSelf = frame.m_View;

    LabelSelfHelp = MakeLabel(this, TrQ("Nächsten Schritt hier anklicken"), 376, 246, 64, 64,
                              ArialFont(13, true));
    LabelSelfHelp->setWordWrap(true);
    constexpr int MIDDLE_X = 520, TOP_Y = 222, STEP = ARROW_BUTTON + 2;
    // Made in reading order, which is the order Tab visits them in.
    SelfStraight = MakeArrowButton(this, 0, MIDDLE_X, TOP_Y);
    SelfLeft = MakeArrowButton(this, 1, MIDDLE_X - STEP, TOP_Y + STEP);
    SelfRight = MakeArrowButton(this, 3, MIDDLE_X + STEP, TOP_Y + STEP);
    SelfBackup = MakeArrowButton(this, 2, MIDDLE_X, TOP_Y + 2 * STEP);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, key] {
            if (m_OnKey)
                m_OnKey(PageKeyOf(key));
        });
    }

    ButtonSelfZurueck = MakeButton(this, TrQ("Zurück"), 360, 346, 89, 27, ArialFont(16, true));
    CheckBoxSelfFieldVisible = new QCheckBox(this);
    CheckBoxSelfFieldVisible->setGeometry(476, 351, 17, 17);
    CheckBoxSelfFieldVisible->setChecked(true);
    LabelSelfFieldVisible =
        MakeLabel(this, TrQ("Feld sichtbar"), 497, 350, 0, 0, ArialFont(16, true));
    LabelSelfFieldVisible->adjustSize();
    LabelSelfFieldVisible->setBuddy(CheckBoxSelfFieldVisible);
}

void TTabSheetSelf::Mirror(const CSelfPage& page, const CCanvas& heading, const CCanvas& view) {
    ShowStageTexts(page.m_Stage, {LabelSelfCurrStage, LabelSelfStepsNow, LabelSelfMaxSteps});
    ImageSelfPrevDir->Canvas().Assign(heading);
    window()->repaint();
    ViewSelf->Canvas().Assign(view);
}
