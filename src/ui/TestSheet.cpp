/*
 * Builds the page's labels, frames, pictures and buttons at fixed pixel positions and keeps
 * pointers to them in public fields. It has no behaviour of its own: the fields are there for
 * other code to fill and connect.
 */
#include "ui/TestSheet.h"

#include <QLabel>
#include <QPushButton>

#include "ui/WalkControls.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/Translated.h"

TTabSheetTest::TTabSheetTest(QWidget* parent) : QWidget(parent) {
    const CWalkPageFrame frame = MakeWalkPageFrame(this, 132);
    BevelTestField = frame.m_FieldBevel;
    ImageTest = frame.m_Field;
    BevelTestPrev = frame.m_PrevBevel;
    ImageTestPrevDir = frame.m_PrevDir;
    LabelTestCurrStage = frame.m_Stage.m_CurrStage;
    LabelTestStepsNow = frame.m_Stage.m_StepsNow;
    LabelTestMaxSteps = frame.m_Stage.m_MaxSteps;
    // Starts empty and is filled only for a walk over its budget. It ends at x = 612, inside the
    // right edge of the box below at 617.
    LabelTestReached = MakeLabel(this, QString(), 482, 118, 130, 17, ArialFont(12, true));
    BevelTestView = frame.m_ViewBevel;
    ViewTest = frame.m_View;
    MakeWalkCaption(this, TrQ("Zustand"), 426, 44);
    LabelTestPrevState = MakeValueLabel(this, 431, 64, 40, 40, 24);

    // Made before its captions and values, because Qt stacks later siblings on top.
    BevelTestNext = new TBevel(this, 360, 222, 257, 119);
    MakeBoxHeading(this, TrQ("Nächster Schritt"), 372, 228);
    MakeWalkCaption(this, TrQ("laut Regel"), 372, 251);
    LabelTestRuleNumber = MakeValueLabel(this, 480, 248, 64, 22);
    MakeWalkCaption(this, TrQ("ergibt sich:"), 372, 275);
    MakeWalkCaption(this, TrQ("Bewegung"), 388, 294);
    LabelTestNewDir = MakeValueLabel(this, 480, 291, 121, 22);
    MakeWalkCaption(this, TrQ("neuer Zustand"), 388, 317);
    LabelTestCurrState = MakeValueLabel(this, 480, 314, 44, 22);

    const QFont buttons = ArialFont(16, true);
    // Three buttons 81 wide at steps of 88 end at 617, flush with the box above.
    ButtonTestBack = MakeButton(this, TrQ("Zurück"), 360, 348, 81, 25, buttons);
    ButtonTestStep = MakeButton(this, TrQ("Schritt"), 448, 348, 81, 25, buttons);
    ButtonTestRun = MakeButton(this, TrQ("Laufen"), 536, 348, 81, 25, buttons);
}
