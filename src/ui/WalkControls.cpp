#include "ui/WalkControls.h"

#include <QLabel>

#include "core/StageWalk.h"
#include "model/StageTexts.h"
#include "platform/Assert.h"
#include "ui/MainWindow.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Translated.h"

QLabel* MakeBoxHeading(QWidget* page, const QString& text, int x, int y) {
    QFont font = ArialFont(13, true);
    font.setUnderline(true);
    QLabel* label = MakeLabel(page, text, x, y, 0, 0, font);
    label->adjustSize();
    return label;
}

QLabel* MakeWalkCaption(QWidget* page, const QString& text, int x, int y) {
    QLabel* label = MakeLabel(page, text, x, y, 0, 0, ArialFont(13, true));
    label->adjustSize();
    return label;
}

QLabel* MakeValueLabel(QWidget* page, int x, int y, int width, int height, int pixelSize) {
    QLabel* label = MakeLabel(page, QString(), x, y, width, height, ArialFont(pixelSize, true));
    label->setAlignment(Qt::AlignCenter);
    SetColors(label, YELLOW_ON_GRAY);
    return label;
}

TImage* MakeViewImage(QWidget* page, int x, int y, int width) {
    auto* image = new TImage(page, x, y, width, 40);
    image->Canvas().BrushColor = clGray;
    image->Canvas().FillRect(0, 0, width, 40);
    return image;
}

CStageLabels MakeStageLabels(QWidget* page, int x, int y) {
    constexpr int VALUE_X = 88, ROW = 26;
    const QString captions[3] = {TrQ("Etappe"), TrQ("Schritte"), TrQ("von erlaubten")};
    QLabel* values[3];
    for (int k = 0; k < 3; ++k) {
        MakeWalkCaption(page, captions[k], x, y + k * ROW + 3);
        values[k] = MakeValueLabel(page, x + VALUE_X, y + k * ROW, 40, 22);
    }
    return {values[0], values[1], values[2]};
}

CWalkPageFrame MakeWalkPageFrame(QWidget* page, int viewWidth) {
    CWalkPageFrame frame;
    frame.m_FieldBevel = new TBevel(page, 8, 16, 345, 357);
    frame.m_Field = new TImage(page, 16, 32, 321, 321);
    frame.m_PrevBevel = new TBevel(page, 360, 16, 257, 121);
    MakeBoxHeading(page, TrQ("Letzter Schritt"), 372, 22);
    MakeWalkCaption(page, TrQ("Richtung"), 366, 44);
    frame.m_PrevDir = new TImage(page, 374, 64, 40, 40);
    frame.m_Stage = MakeStageLabels(page, 482, 42);
    frame.m_ViewBevel = new TBevel(page, 360, 144, 257, 71);
    MakeBoxHeading(page, TrQ("Aktuelle Sicht"), 372, 150);
    frame.m_View = MakeViewImage(page, 372, 168, viewWidth);
    return frame;
}

void ShowStageWalk(const CStageWalk& walk, const CStageLabels& labels) {
    ShowStageTexts(StageTexts(walk), labels);
}

void ShowStageTexts(const CStageTexts& texts, const CStageLabels& labels) {
    labels.m_CurrStage->setText(QString::fromStdString(texts.m_Stage));
    labels.m_StepsNow->setText(QString::fromStdString(texts.m_StepsNow));
    labels.m_MaxSteps->setText(QString::fromStdString(texts.m_MaxSteps));
    SetColors(labels.m_StepsNow, texts.m_bOverBudget ? YELLOW_ON_RED : YELLOW_ON_GRAY);
}

const CCanvas& HeadingPicture(int heading, const char* unit) {
    ZORBEL_ASSERT(Form1 != nullptr, unit);
    switch (heading) {
    case 0:
        return Form1->ImageEast->Canvas();
    case 1:
        return Form1->ImageNorth->Canvas();
    case 2:
        return Form1->ImageWest->Canvas();
    case 3:
        return Form1->ImageSouth->Canvas();
    default:
        ZORBEL_ASSERT(false, unit);
        return Form1->ImageEast->Canvas();
    }
}
