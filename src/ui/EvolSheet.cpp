#include "ui/EvolSheet.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/widgets/Bevel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/Translated.h"

namespace {

QLabel* MakeNumber(QWidget* parent, int x, int y, int width, int height, int pixelSize,
                   Qt::Alignment alignment) {
    QLabel* label = MakeLabel(parent, QString(), x, y, width, height, ArialFont(pixelSize, true));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A centred counter with 16-pixel characters.
QLabel* MakeCounter(QWidget* parent, int x, int y, const CColors& colors) {
    QLabel* label = MakeNumber(parent, x, y, 40, 29, 16, Qt::AlignHCenter);
    SetColors(label, colors);
    return label;
}

void MakeCaption(QWidget* parent, const QString& text, int x, int y, bool underlined = false) {
    QFont font = ArialFont(13, true);
    font.setUnderline(underlined);
    QLabel* label = MakeLabel(parent, text, x, y, 0, 0, font);
    label->adjustSize();
}

// A caption that wraps into the gap before a counter, level with it.
void MakeWrappedCaption(QWidget* parent, const QString& text, int x, int y, int counterX) {
    QLabel* label = MakeLabel(parent, text, x, y, counterX - x - 2, 34, ArialFont(13, true));
    label->setWordWrap(true);
}
} // namespace

TTabSheetEvolution::TTabSheetEvolution(QWidget* parent) : QWidget(parent) {
    new TBevel(this, 4, 8, 449, 182);
    new TBevel(this, 4, 196, 449, 182);
    new TBevel(this, 460, 8, 157, 369);

    ImageEvolFitness = new TImage(this, 92, 20, CEvolPage::GRAPH_WIDTH, CEvolPage::GRAPH_HEIGHT);
    ImageEvolPop = new TImage(this, 92, 208, CEvolPage::GRAPH_WIDTH, CEvolPage::GRAPH_HEIGHT);
    LabelEvolMaxFit1 = MakeNumber(this, 60, 20, 29, 16, 13, Qt::AlignRight);
    LabelEvolCurrFit = MakeNumber(this, 60, 40, 29, 21, 13, Qt::AlignRight);
    SetColors(LabelEvolCurrFit, WHITE_ON_GRAY);
    LabelEvolMaxGen1 = MakeNumber(this, 396, 164, 45, 16, 13, Qt::AlignRight);
    LabelEvolMaxFit2 = MakeNumber(this, 60, 208, 29, 16, 13, Qt::AlignRight);
    LabelEvolPopulSize = MakeNumber(this, 396, 352, 45, 16, 13, Qt::AlignRight);
    LabelEvolCurrGeneration = MakeCounter(this, 472, 80, YELLOW_ON_GRAY);
    LabelEvolMaxGen2 = MakeCounter(this, 564, 80, WHITE_ON_GRAY);
    LabelEvolCurrEvolRun = MakeCounter(this, 472, 168, YELLOW_ON_GRAY);
    LabelEvolMaxRuns = MakeCounter(this, 564, 168, WHITE_ON_GRAY);
    LabelEvolSuccessRuns = MakeCounter(this, 564, 212, YELLOW_ON_GRAY);
    m_Labels = {LabelEvolMaxFit1,   LabelEvolCurrFit,        LabelEvolMaxGen1, LabelEvolMaxFit2,
                LabelEvolPopulSize, LabelEvolCurrGeneration, LabelEvolMaxGen2, LabelEvolCurrEvolRun,
                LabelEvolMaxRuns,   LabelEvolSuccessRuns};

    LabelPopGraphics =
        MakeLabel(this, TrQ("Außer Betrieb!"), 240, 260, 50, 32, ArialFont(13, true));
    LabelPopGraphics->setWordWrap(true);
    SetColors(LabelPopGraphics, YELLOW_ON_GRAY);
    LabelPopGraphics->hide();

    // The key of the fitness graph, in its own colours.
    const std::pair<const char*, TColor> curves[] = {{ToTranslate("laufend"), clYellow},
                                                     {ToTranslate("beendet"), clAqua}};
    for (int k = 0; k < 2; ++k) {
        QLabel* key =
            MakeLabel(this, TrQ(curves[k].first), 8, 116 + 16 * k, 48, 14, ArialFont(11, true));
        key->setAlignment(Qt::AlignCenter);
        SetColors(key, CColors{ToQColor(curves[k].second), ToQColor(clGray)});
    }
    LabelEvolDocuDir = MakeLabel(this, QString(), 466, 246, 145, 34, ArialFont(11, true));

    const QFont buttonFont = ArialFont(13);
    ButtonEvolGen = MakeButton(this, TrQ("Generation"), 472, 48, 133, 25, buttonFont);
    ButtonEvolRun = MakeButton(this, TrQ("Evolutionslauf"), 472, 136, 133, 25, buttonFont);
    ButtonEvolStart = MakeButton(this, TrQ("Start"), 472, 320, 65, 45, buttonFont);
    ButtonEvolHalt = MakeButton(this, TrQ("Halt"), 544, 320, 65, 45, buttonFont);

    MakeCaption(this, TrQ("Schritt"), 472, 16, true);
    MakeCaption(this, TrQ("Laufen"), 476, 288, true);
    MakeWrappedCaption(this, TrQ("von max."), 525, 76, 564);
    MakeWrappedCaption(this, TrQ("von max."), 525, 164, 564);
    MakeCaption(this, TrQ("maximal"), 8, 20);
    MakeCaption(this, TrQ("aktuell"), 8, 44);
    MakeWrappedCaption(this, TrQ("davon erfolgreich"), 488, 208, 564);
    MakeCaption(this, TrQ("Fitness"), 24, 100);
    MakeCaption(this, TrQ("Fitness"), 24, 284);
    MakeCaption(this, TrQ("Generation"), 232, 164);
    MakeCaption(this, TrQ("Population"), 232, 352);
    MakeCaption(this, QStringLiteral("0"), 60, 144);
    MakeCaption(this, QStringLiteral("0"), 92, 164);
    MakeCaption(this, QStringLiteral("0"), 60, 332);
    MakeCaption(this, QStringLiteral("1"), 92, 352);
}

void TTabSheetEvolution::Mirror(const CEvolPage& page) {
    for (int k = 0; k < EVOL_LABEL_COUNT; ++k) {
        const std::string& caption = page.Caption(static_cast<EEvolLabel>(k));
        if (caption != m_Shown[k]) {
            m_Shown[k] = caption;
            m_Labels[k]->setText(QString::fromStdString(caption));
        }
    }
    for (QPushButton* button : {ButtonEvolGen, ButtonEvolRun, ButtonEvolStart, ButtonEvolHalt})
        if (button->isEnabled() != page.ButtonsEnabled())
            button->setEnabled(page.ButtonsEnabled());
    if (page.DocuDir() != m_ShownDocuDir) {
        m_ShownDocuDir = page.DocuDir();
        const QString dir = QDir::toNativeSeparators(QString::fromStdString(m_ShownDocuDir));
        // A long folder keeps its start and its end; the tooltip names it whole.
        const QString shown = LabelEvolDocuDir->fontMetrics().elidedText(dir, Qt::ElideMiddle,
                                                                         LabelEvolDocuDir->width());
        LabelEvolDocuDir->setText(dir.isEmpty() ? QString() : TrQ("Dokumentation in:\n") + shown);
        LabelEvolDocuDir->setToolTip(dir);
    }
    if (LabelPopGraphics->isVisibleTo(this) != page.LabelPopGraphicsVisible())
        LabelPopGraphics->setVisible(page.LabelPopGraphicsVisible());
}
