#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class TBevel;
class TImage;

// The page "Test": the field with the ant's walk, the last step, the current
// view and the rule the next step applies.
class TTabSheetTest : public QWidget {
public:
    explicit TTabSheetTest(QWidget* parent = nullptr);

    TBevel* BevelTestField;
    TImage* ImageTest;
    TBevel* BevelTestPrev;
    TImage* ImageTestPrevDir;
    QLabel* LabelTestPrevState;
    QLabel* LabelTestCurrStage;
    QLabel* LabelTestStepsNow;
    QLabel* LabelTestMaxSteps;
    // "erreicht: 14 von 38", whenever the trail has stages.
    QLabel* LabelTestReached;
    TBevel* BevelTestView;
    TImage* ViewTest;
    TBevel* BevelTestNext;
    QLabel* LabelTestRuleNumber;
    QLabel* LabelTestNewDir;
    QLabel* LabelTestCurrState;
    QPushButton* ButtonTestBack;
    QPushButton* ButtonTestStep;
    QPushButton* ButtonTestRun;
};
