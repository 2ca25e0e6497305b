#include "ui/TrailSheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/Trail.h"
#include "model/TrailPage.h"
#include "ui/TrailField.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/UpDown.h"

namespace {

QLabel* MakeCaption(QWidget* parent, const QString& text, int x, int y, int width) {
    QLabel* label = MakeLabel(parent, text, x, y, width, 25, ArialFont(16, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}
} // namespace

TTabSheetTrail::TTabSheetTrail(QWidget* parent) : QWidget(parent) {
    const QFont big = ArialFont(16), bigBold = ArialFont(16, true);
    Bevel8 = new TBevel(this, 8, 16, 345, 357);
    ImageTrail = new TTrailField(this, 16, 32, SIZE_FIELD, CTrailPage::CELL);
    Bevel9 = new TBevel(this, 360, 16, 257, 205);
    RadioMark = MakeRadio(this, TrQ("Marken setzen + löschen"), 384, 32, 213, 17, ArialFont(13));
    RadioMark->setChecked(true);
    RadioStage = MakeRadio(this, TrQ("Etappen editieren"), 384, 56, 193, 17, ArialFont(13));
    HelpTrail = MakeLabel(this, QString(), 388, 88, 201, 73, big);
    HelpTrail->setWordWrap(true);
    ButtonClearTrail = MakeButton(this, TrQ("Alles Löschen"), 380, 184, 121, 25, ArialFont(13));
    Bevel10 = new TBevel(this, 360, 228, 257, 145);

    LabelParStage = MakeCaption(this, TrQ("gewählte Etappe"), 388, 248, 161);
    EditCurrStage = MakeReadOnlyEdit(this, 556, 244, 33, 27, bigBold, YELLOW_ON_GRAY);
    StageUpDown = new TUpDown(this, EditCurrStage, 589, 244, 15, 27);
    LabelParSteps = MakeCaption(this, TrQ("maximale Schrittzahl"), 388, 288, 161);
    EditMaxSteps = MakeReadOnlyEdit(this, 556, 284, 33, 27, bigBold, YELLOW_ON_GRAY);
    MaxStepsUpDown = new TUpDown(this, EditMaxSteps, 589, 284, 15, 27);
    MaxStepsUpDown->SetMax(99);
    LabelParStage->setBuddy(EditCurrStage);
    LabelParSteps->setBuddy(EditMaxSteps);
    StageUpDown->setAccessibleName(LabelParStage->text());
    MaxStepsUpDown->setAccessibleName(LabelParSteps->text());
    LabelParTotalSteps = MakeCaption(this, TrQ("Gesamtzahl Etappen"), 372, 328, 177);
    LabelNumberStages = MakeLabel(this, QStringLiteral("0"), 556, 324, 33, 25, bigBold);
    LabelNumberStages->setAlignment(Qt::AlignCenter);
    SetColors(LabelNumberStages, WHITE_ON_GRAY);
    StageUpDown->setEnabled(false);
    MaxStepsUpDown->setEnabled(false);
    for (QWidget* control : StageGroup())
        control->hide();

    // Target of the trail's stage dump, for debugging only.
    LabelDebug = MakeLabel(this, QString(), 192, 184, 177, 169, ArialFont(13));
    LabelDebug->hide();
}

std::array<QWidget*, 8> TTabSheetTrail::StageGroup() const {
    return {LabelParStage, EditCurrStage,  StageUpDown,        LabelParSteps,
            EditMaxSteps,  MaxStepsUpDown, LabelParTotalSteps, LabelNumberStages};
}

namespace {
void MirrorUpDown(TUpDown* control, QLineEdit* edit, const CUpDown& state,
                  const std::string& text) {
    control->SetMin(state.m_Min);
    control->SetMax(state.m_Max);
    control->SetPosition(state.m_Position);
    if (control->isEnabled() != state.m_bEnabled) {
        control->setEnabled(state.m_bEnabled);
        control->update();
    }
    edit->setText(QString::fromStdString(text));
}
} // namespace

void TTabSheetTrail::Mirror(const CTrailPage& page) {
    RadioMark->setChecked(page.m_bRadioMark);
    RadioStage->setChecked(!page.m_bRadioMark);
    HelpTrail->setText(QString::fromStdString(page.HelpTrail));
    LabelNumberStages->setText(QString::fromStdString(page.LabelNumberStages));
    MirrorUpDown(StageUpDown, EditCurrStage, page.StageUpDown, page.EditCurrStage);
    MirrorUpDown(MaxStepsUpDown, EditMaxSteps, page.MaxStepsUpDown, page.EditMaxSteps);
    for (QWidget* control : StageGroup())
        control->setVisible(page.m_bStageGroupVisible);
    ImageTrail->SetCursor(page.m_CursorRow, page.m_CursorCol);
    ImageTrail->setAccessibleName(QString::fromStdString(page.FieldName));
}
