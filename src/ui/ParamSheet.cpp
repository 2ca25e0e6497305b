#include "ui/ParamSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "evolution/Parameter.h"
#include "evolution/ParameterKeywords.h"
#include "model/ParamPage.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Translated.h"

namespace {
constexpr int ROW_TOP = 20;
constexpr int ROW_PITCH = 32;
constexpr int CAPTION_RIGHT = 330;
constexpr int BOX_LEFT = 340;
constexpr int RANGE_LEFT = 396;
constexpr int MAX_BOX_LENGTH = 4;

QLabel* MakeRowCaption(QWidget* parent, const QString& text, int top, int height) {
    QLabel* label = MakeLabel(parent, text, 0, top, CAPTION_RIGHT, height, ArialFont(13, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* MakeNumberRow(QWidget* parent, int row, const QString& initial) {
    const int top = ROW_TOP + row * ROW_PITCH;
    QLabel* caption =
        MakeRowCaption(parent, QString::fromStdString(CParamPage::RowCaption(row)) + ':', top, 27);
    const QString range = QString::fromStdString(CParamPage::RangeText(row));
    auto* box = new QLineEdit(initial, parent);
    box->setGeometry(BOX_LEFT, top, 45, 27);
    box->setFont(ArialFont(16, true));
    box->setMaxLength(MAX_BOX_LENGTH);
    SetColors(box, YELLOW_ON_GRAY);
    QLabel* rangeLabel = MakeLabel(parent, range, RANGE_LEFT, top, 220, 27, ArialFont(13, true));
    rangeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setBuddy(box);
    box->setAccessibleDescription(range);
    return box;
}
// The items' captions in the order of their numbers, which are their indexes.
QStringList Captions(std::size_t count, std::string (*caption)(int)) {
    QStringList captions;
    for (std::size_t index = 0; index < count; ++index)
        captions.append(QString::fromStdString(caption(static_cast<int>(index))));
    return captions;
}
} // namespace

TTabSheetParameter::TTabSheetParameter(QWidget* parent) : QWidget(parent) {
    // The boxes show "0" until the first showing refreshes them; the first one "0000".
    std::array<QLineEdit*, NUMBER_PARAMETER_COUNT> boxes{};
    for (int row = 0; row < NUMBER_PARAMETER_COUNT; ++row)
        boxes[row] =
            MakeNumberRow(this, row, row == 0 ? QStringLiteral("0000") : QStringLiteral("0"));
    EditNumberEvolRuns = boxes[PARAM_EVOL_RUNS];
    EditMaxNumberGenerations = boxes[PARAM_MAX_GENERATIONS];
    EditNumberAntStates = boxes[PARAM_ANT_STATES];
    EditPopulationSize = boxes[PARAM_POPULATION];
    EditNumberParents = boxes[PARAM_PARENTS];
    EditMutationRatePercent = boxes[PARAM_MUTATION];
    EditRandomSeed = boxes[PARAM_SEED];

    const int startTop = ROW_TOP + 7 * ROW_PITCH;
    QLabel* startCaption = MakeRowCaption(this, TrQ("Startgenom:"), startTop, 61);
    RadioGroupStartGenome =
        new TRadioGroup(this, Captions(START_GENOME_NAMES.size(), CParamPage::StartGenomeCaption),
                        BOX_LEFT, startTop, 153, 61, ArialFont(13, true));
    startCaption->setBuddy(RadioGroupStartGenome);

    const int docuTop = startTop + 68;
    QLabel* docuCaption = MakeRowCaption(this, TrQ("Dokumentation:"), docuTop, 27);
    ComboBoxDocu = new QComboBox(this);
    docuCaption->setBuddy(ComboBoxDocu);
    ComboBoxDocu->setGeometry(BOX_LEFT, docuTop, 245, 27);
    ComboBoxDocu->setFont(ArialFont(16, true));
    ComboBoxDocu->addItems(Captions(DOCU_LEVEL_NAMES.size(), CParamPage::DocuLevelCaption));
    ComboBoxDocu->setCurrentIndex(-1);
    SetColors(ComboBoxDocu, YELLOW_ON_GRAY);
    // A closed drop-down list paints its face in the button colours.
    QPalette face = ComboBoxDocu->palette();
    face.setColor(QPalette::Button, YELLOW_ON_GRAY.m_Background);
    face.setColor(QPalette::ButtonText, YELLOW_ON_GRAY.m_Text);
    ComboBoxDocu->setPalette(face);

    ButtonParamStandard = MakeButton(this, TrQ("Standardwerte setzen"), BOX_LEFT, docuTop + 34, 157,
                                     29, ArialFont(13, true));
}

std::array<QLineEdit*, NUMBER_PARAMETER_COUNT> TTabSheetParameter::Boxes() const {
    return {EditNumberEvolRuns, EditMaxNumberGenerations, EditNumberAntStates, EditPopulationSize,
            EditNumberParents,  EditMutationRatePercent,  EditRandomSeed};
}
