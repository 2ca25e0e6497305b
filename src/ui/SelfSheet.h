#pragma once
#include <QWidget>
#include <functional>

#include "model/PageKeys.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TBevel;
class TImage;
class CCanvas;
struct CSelfPage;

// The page "Selber Ameise": the field, the last step, the current view and
// the four arrows the user steers the ant with.
class TTabSheetSelf : public QWidget {
public:
    explicit TTabSheetSelf(QWidget* parent = nullptr);

    // Shows what the page's controller left in its page, with the pictures
    // of the ant's heading and view.
    void Mirror(const CSelfPage& page, const CCanvas& heading, const CCanvas& view);
    // The arrow keys while the page is shown, wherever the focus is.
    void SetKeyHandler(std::function<bool(EPageKey)> handler) { m_OnKey = std::move(handler); }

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

private:
    std::function<bool(EPageKey)> m_OnKey;
};
