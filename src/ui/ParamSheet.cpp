#include "ui/ParamSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "evolution/Parameter.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/RadioGroup.h"

namespace {
constexpr int ROW_TOP = 20;
constexpr int ROW_PITCH = 32;
constexpr int CAPTION_RIGHT = 330;
constexpr int BOX_LEFT = 340;
constexpr int RANGE_LEFT = 396;
constexpr int MAX_BOX_LENGTH = 4;
const CColors YELLOW_ON_GRAY{QColor(255, 255, 0), QColor(128, 128, 128)};

QLabel* MakeRowCaption(QWidget* parent, const QString& text, int top, int height) {
    QLabel* label = MakeLabel(parent, text, 0, top, CAPTION_RIGHT, height, ArialFont(13, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* MakeNumberRow(QWidget* parent, int row, const QString& caption, const QString& range,
                         const QString& initial) {
    const int top = ROW_TOP + row * ROW_PITCH;
    MakeRowCaption(parent, caption, top, 27);
    auto* box = new QLineEdit(initial, parent);
    box->setGeometry(BOX_LEFT, top, 45, 27);
    box->setFont(ArialFont(16, true));
    box->setMaxLength(MAX_BOX_LENGTH);
    SetColors(box, YELLOW_ON_GRAY);
    QLabel* rangeLabel = MakeLabel(parent, range, RANGE_LEFT, top, 220, 27, ArialFont(13, true));
    rangeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}
} // namespace

TTabSheetParameter::TTabSheetParameter(QWidget* parent) : QWidget(parent) {
    const QString count = QStringLiteral("gültiger Wert: 1 .. %1").arg(MAX_COUNT_VALUE);
    EditNumberEvolRuns = MakeNumberRow(this, 0, QStringLiteral("Anzahl der Evolutionsläufe:"),
                                       count, QStringLiteral("0000"));
    EditMaxNumberGenerations =
        MakeNumberRow(this, 1, QStringLiteral("Maximale Generationszahl pro Evolutionslauf:"),
                      count, QStringLiteral("0"));
    EditNumberAntStates =
        MakeNumberRow(this, 2, QStringLiteral("Anzahl der  inneren Zustände einer Ameise:"),
                      QStringLiteral("gültiger Wert: 1 .. 32"), QStringLiteral("0"));
    EditPopulationSize =
        MakeNumberRow(this, 3, QStringLiteral("Populationsgröße:"),
                      QStringLiteral("gültiger Wert: Elternzahl .. %1").arg(MAX_COUNT_VALUE),
                      QStringLiteral("0"));
    EditNumberParents =
        MakeNumberRow(this, 4, QStringLiteral("Anzahl der Eltern für die nächste Generation:"),
                      QStringLiteral("gültiger Wert: 0 .. Pop'größe"), QStringLiteral("0"));
    EditMutationRatePercent =
        MakeNumberRow(this, 5, QStringLiteral("Mutationsrate in %:"),
                      QStringLiteral("gültiger Wert: 0 .. 100"), QStringLiteral("0"));
    EditRandomSeed =
        MakeNumberRow(this, 6, QStringLiteral("Saat des Zufallszahlengenerators:"),
                      QStringLiteral("gültiger Wert: 0 .. %1").arg(MAX_SEED), QStringLiteral("0"));

    const int startTop = ROW_TOP + 7 * ROW_PITCH;
    MakeRowCaption(this, QStringLiteral("Startgenom:"), startTop, 61);
    RadioGroupStartGenome =
        new TRadioGroup(this, {QStringLiteral("aktuelles Genom"), QStringLiteral("Zufallswahl")},
                        BOX_LEFT, startTop, 153, 61, ArialFont(13, true));

    const int docuTop = startTop + 68;
    MakeRowCaption(this, QStringLiteral("Dokumentation:"), docuTop, 27);
    ComboBoxDocu = new QComboBox(this);
    ComboBoxDocu->setGeometry(BOX_LEFT, docuTop, 245, 27);
    ComboBoxDocu->setFont(ArialFont(16, true));
    ComboBoxDocu->addItems({QStringLiteral("Keine"), QStringLiteral("Statistik"),
                            QStringLiteral("Genome maximaler Fitness"),
                            QStringLiteral("Etappensieger")});
    ComboBoxDocu->setCurrentIndex(-1);
    SetColors(ComboBoxDocu, YELLOW_ON_GRAY);
    // A closed drop-down list paints its face in the button colours.
    QPalette face = ComboBoxDocu->palette();
    face.setColor(QPalette::Button, YELLOW_ON_GRAY.m_Background);
    face.setColor(QPalette::ButtonText, YELLOW_ON_GRAY.m_Text);
    ComboBoxDocu->setPalette(face);

    ButtonParamStandard = MakeButton(this, QStringLiteral("Standardwerte setzen"), BOX_LEFT,
                                     docuTop + 34, 157, 29, ArialFont(13, true));
}

std::array<QLineEdit*, 7> TTabSheetParameter::Boxes() const {
    return {EditNumberEvolRuns, EditMaxNumberGenerations, EditNumberAntStates, EditPopulationSize,
            EditNumberParents,  EditMutationRatePercent,  EditRandomSeed};
}
