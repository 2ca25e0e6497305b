#pragma once
#include <QWidget>
#include <array>

#include "evolution/Parameter.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TRadioGroup;

// The page "Parameter": seven number boxes, the start genome, the
// documentation level and the standard values.
class TTabSheetParameter : public QWidget {
public:
    explicit TTabSheetParameter(QWidget* parent = nullptr);

    // The seven number boxes, top to bottom.
    std::array<QLineEdit*, NUMBER_PARAMETER_COUNT> Boxes() const;

    QLineEdit* EditNumberEvolRuns;
    QLineEdit* EditMaxNumberGenerations;
    QLineEdit* EditNumberAntStates;
    QLineEdit* EditPopulationSize;
    QLineEdit* EditNumberParents;
    QLineEdit* EditMutationRatePercent;
    QLineEdit* EditRandomSeed;
    TRadioGroup* RadioGroupStartGenome;
    QComboBox* ComboBoxDocu;
    QPushButton* ButtonParamStandard;
};
