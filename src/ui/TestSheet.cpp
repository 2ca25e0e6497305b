#include "ui/TestSheet.h"

#include <QLabel>
#include <QPushButton>

#include "ui/WalkControls.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"

TTabSheetTest::TTabSheetTest(QWidget* parent) : QWidget(parent) {
    BevelTestField = new TBevel(this, 8, 16, 345, 357);
    ImageTest = new TImage(this, 16, 32, 321, 321);

    BevelTestPrev = new TBevel(this, 360, 16, 257, 121);
    MakeBoxHeading(this, QStringLiteral("Letzter Schritt"), 372, 22);
    MakeWalkCaption(this, QStringLiteral("Richtung"), 366, 44);
    ImageTestPrevDir = new TImage(this, 374, 64, 40, 40);
    MakeWalkCaption(this, QStringLiteral("Zustand"), 426, 44);
    LabelTestPrevState = MakeValueLabel(this, 431, 64, 40, 40, 24);
    const CStageLabels stage = MakeStageLabels(this, 482, 42);
    LabelTestCurrStage = stage.m_CurrStage;
    LabelTestStepsNow = stage.m_StepsNow;
    LabelTestMaxSteps = stage.m_MaxSteps;

    BevelTestView = new TBevel(this, 360, 144, 257, 71);
    MakeBoxHeading(this, QStringLiteral("Aktuelle Sicht"), 372, 150);
    ViewTest = MakeViewImage(this, 372, 168, 132);

    BevelTestNext = new TBevel(this, 360, 222, 257, 119);
    MakeBoxHeading(this, QStringLiteral("Nächster Schritt"), 372, 228);
    MakeWalkCaption(this, QStringLiteral("laut Regel"), 372, 251);
    LabelTestRuleNumber = MakeValueLabel(this, 480, 248, 64, 22);
    MakeWalkCaption(this, QStringLiteral("ergibt sich:"), 372, 275);
    MakeWalkCaption(this, QStringLiteral("Bewegung"), 388, 294);
    LabelTestNewDir = MakeValueLabel(this, 480, 291, 121, 22);
    MakeWalkCaption(this, QStringLiteral("neuer Zustand"), 388, 317);
    LabelTestCurrState = MakeValueLabel(this, 480, 314, 44, 22);

    const QFont buttons = ArialFont(16, true);
    ButtonTestBack = MakeButton(this, QStringLiteral("Zurück"), 360, 348, 81, 25, buttons);
    ButtonTestStep = MakeButton(this, QStringLiteral("Schritt"), 448, 348, 81, 25, buttons);
    ButtonTestRun = MakeButton(this, QStringLiteral("Laufen"), 536, 348, 81, 25, buttons);
}
