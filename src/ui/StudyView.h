#pragma once
#include <QString>
#include <QWidget>
#include <vector>

#include "lab/figures/RunTable.h"
#include "lab/study/StudyOutcomes.h"

class QLabel;
class QPushButton;
class QTableWidget;

// A study's results as its folder holds them, for the study window and
// "Studie öffnen": the table of its settings as sweep prints it, a cell per
// figure, and the study's picture. "Auswertung" hands on the chosen
// setting's runs.
class TStudyView : public QWidget {
    Q_OBJECT
public:
    explicit TStudyView(QWidget* parent = nullptr);

    // The settings the summary holds; an empty summary clears the view.
    void Show(const CStudyResults& summary);

    QLabel* LabelTable;
    QTableWidget* Table;
    // What "nicht unterscheidbar" in the last column means, once settings are compared.
    QLabel* LabelComparison;
    QLabel* LabelFewRuns;
    QLabel* LabelPicture;
    // The SVG drawn at its own size, so that it keeps its proportions.
    QLabel* Picture;
    QPushButton* ButtonEvaluation;

signals:
    // The runs of every seed of the chosen setting and a title naming it,
    // for the evaluation window.
    void EvaluationWanted(const CRunTable& runs, const QString& title);

private:
    void FitTableWidth();
    void EvaluateChosen();

    std::vector<CSettingOutcome> m_Outcomes;
};
