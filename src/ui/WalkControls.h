#pragma once
#include <QString>

class CCanvas;
class QLabel;
class QWidget;
class TBevel;
class TImage;
struct CStageTexts;
struct CStageWalk;

// What the pages "Test" and "Selber Ameise" have in common: their captions
// and value labels, the stage bookkeeping beside the heading picture, and
// the pictures they take from the main window.

// Heads a framed box: bold underlined.
QLabel* MakeBoxHeading(QWidget* page, const QString& text, int x, int y);
QLabel* MakeWalkCaption(QWidget* page, const QString& text, int x, int y);
// Yellow bold figures on gray, centred.
QLabel* MakeValueLabel(QWidget* page, int x, int y, int width, int height, int pixelSize = 16);
// An image for the view pictures, gray where it is wider than they are.
TImage* MakeViewImage(QWidget* page, int x, int y, int width);

struct CStageLabels {
    QLabel* m_CurrStage;
    QLabel* m_StepsNow;
    QLabel* m_MaxSteps;
};
// "Etappe", "Schritte" and "von erlaubten" with their values, one under another.
CStageLabels MakeStageLabels(QWidget* page, int x, int y);
// The part both pages share: the framed field, the box "Letzter Schritt" with
// the heading picture and the stage labels, and the box "Aktuelle Sicht".
struct CWalkPageFrame {
    TBevel* m_FieldBevel;
    TImage* m_Field;
    TBevel* m_PrevBevel;
    TImage* m_PrevDir;
    CStageLabels m_Stage;
    TBevel* m_ViewBevel;
    TImage* m_View;
};
CWalkPageFrame MakeWalkPageFrame(QWidget* page, int viewWidth);

// Without a stage the labels are empty; the steps are red once over a budget.
void ShowStageWalk(const CStageWalk& walk, const CStageLabels& labels);
void ShowStageTexts(const CStageTexts& texts, const CStageLabels& labels);

// Heading 0 east, 1 north, 2 west, 3 south; another fails the assertion in `unit`.
const CCanvas& HeadingPicture(int heading, const char* unit);
