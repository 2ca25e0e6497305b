#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TBevel;
class TImage;

// The page "Selber Ameise": the field, the last step, the current view and
// the four arrows the user steers the ant with.
class TTabSheetSelf : public QWidget {
public:
    explicit TTabSheetSelf(QWidget* parent = nullptr);

    TBevel* BevelSelfField;
    TImage* ImageSelber;
    TBevel* BevelSelfPrev;
    TImage* ImageSelfPrevDir;
    QLabel* LabelSelfCurrStage;
    QLabel* LabelSelfStepsNow;
    QLabel* LabelSelfMaxSteps;
    TBevel* BevelSelfView;
    TImage* ViewSelf;
    QLabel* LabelSelfHelp;
    QPushButton* SelfStraight;
    QPushButton* SelfLeft;
    QPushButton* SelfBackup;
    QPushButton* SelfRight;
    QPushButton* ButtonSelfZurueck;
    QCheckBox* CheckBoxSelfFieldVisible;
    QLabel* LabelSelfFieldVisible;
};
