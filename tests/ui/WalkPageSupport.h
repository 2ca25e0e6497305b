#pragma once
// What the tests of the pages "Test" and "Selber Ameise" share.
#include <QLabel>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

#include "core/Ant.h"
#include "core/Trail.h"
#include "platform/Canvas.h"
#include "ui/MainWindow.h"
#include "ui/widgets/ImageControl.h"

// Replaces the trail: marks at (row, col), then the stages in order.
inline void UseTrail(std::initializer_list<std::pair<int, int>> marks,
                     std::initializer_list<CStage> stages) {
    CTrailDocument document;
    for (const auto& [row, col] : marks)
        document.m_Marks[row][col] = 1;
    document.m_Stages = stages;
    g_Trail.TakeDocument(document);
}

inline void ShowPage(QWidget* page) {
    Form1->PageControl1->setCurrentWidget(page);
}

inline TColor Background(const QLabel* label) {
    const QColor colour = label->palette().color(QPalette::Window);
    return RGBColor(colour.red(), colour.green(), colour.blue());
}

// The shown image holds the source picture in its top-left corner.
inline bool ShowsPicture(const TImage* shown, const TImage* source) {
    const CCanvas& a = shown->Canvas();
    const CCanvas& b = source->Canvas();
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

// The ant's dot in the cell's centre: red now, yellow before, silver when none.
inline TColor DotColour(const TImage* field, int row, int col) {
    return field->Canvas().Pixel(10 * col + 5, 10 * row + 5);
}

// A walk straight east from (0, 0) under the all-zero genome, on a trail
// without marks, and the stage bookkeeping after each step.
inline void UseStraightWalkTrail() {
    UseTrail({}, {CStage{0, 3, 1}, CStage{0, 5, 5}, CStage{0, 6, 1}});
}

struct CWalkRow {
    int m_Col, m_Stage, m_Steps;
    bool m_Red;
};
// Budget 1 with 1 step stays grey, 2 steps turn it red; the target reached
// after the budget still leads on; the last target keeps the stage number.
inline constexpr CWalkRow STRAIGHT_WALK[] = {
    {1, 1, 1, false}, {2, 1, 2, true}, {3, 2, 0, true}, {4, 2, 1, true},
    {5, 3, 0, true},  {6, 3, 1, true}, {7, 3, 2, true},
};
