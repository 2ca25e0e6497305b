#pragma once
#include <QWidget>
#include <array>
#include <string>

#include "model/EvolTab.h"

class QLabel;
class QPushButton;
class TImage;

// The page "Evolution": the two graphs, the counters and the four buttons of
// the experiment. It mirrors the experiment's own page (CEvolPage).
class TTabSheetEvolution : public QWidget {
public:
    explicit TTabSheetEvolution(QWidget* parent = nullptr);

    // Brings labels, buttons and "Außer Betrieb!" in line with the experiment.
    void Mirror(const CEvolPage& page);
    QLabel* Label(EEvolLabel label) const { return m_Labels[static_cast<int>(label)]; }

    TImage* ImageEvolFitness;
    TImage* ImageEvolPop;
    QLabel* LabelEvolMaxFit1;
    QLabel* LabelEvolCurrFit;
    QLabel* LabelEvolMaxGen1;
    QLabel* LabelEvolMaxFit2;
    QLabel* LabelEvolPopulSize;
    QLabel* LabelEvolCurrGeneration;
    QLabel* LabelEvolMaxGen2;
    QLabel* LabelEvolCurrEvolRun;
    QLabel* LabelEvolMaxRuns;
    QLabel* LabelEvolSuccessRuns;
    QLabel* LabelPopGraphics;
    // "Dokumentation in:" and the folder, while an experiment documents.
    QLabel* LabelEvolDocuDir;
    QPushButton* ButtonEvolGen;
    QPushButton* ButtonEvolRun;
    QPushButton* ButtonEvolStart;
    QPushButton* ButtonEvolHalt;

private:
    std::array<QLabel*, EVOL_LABEL_COUNT> m_Labels{};
    // What the labels show, so a step that changes one label converts one text.
    std::array<std::string, EVOL_LABEL_COUNT> m_Shown;
    std::string m_ShownDocuDir;
};
