#pragma once
#include <QWidget>
#include <array>

#include "ui/TrailField.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TBevel;
class TUpDown;
struct CTrailPage;

// The page "Parcours": the trail field and the controls of the trail editor.
class TTabSheetTrail : public QWidget {
public:
    explicit TTabSheetTrail(QWidget* parent = nullptr);

    // Shows what the page's controller left in its page.
    void Mirror(const CTrailPage& page);

    // Visible in stages mode only.
    std::array<QWidget*, 8> StageGroup() const;

    TBevel* Bevel8;
    TTrailField* ImageTrail;
    TBevel* Bevel9;
    QRadioButton* RadioMark;
    QRadioButton* RadioStage;
    QLabel* HelpTrail;
    QPushButton* ButtonClearTrail;
    TBevel* Bevel10;
    QLabel* LabelParStage;
    QLineEdit* EditCurrStage;
    TUpDown* StageUpDown;
    QLabel* LabelParSteps;
    QLineEdit* EditMaxSteps;
    TUpDown* MaxStepsUpDown;
    QLabel* LabelParTotalSteps;
    QLabel* LabelNumberStages;
    QLabel* LabelDebug;
};
