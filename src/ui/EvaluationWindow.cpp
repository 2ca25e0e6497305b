#include "ui/EvaluationWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "evolution/Experiment.h"
#include "lab/figures/ExperimentRecorder.h"
#include "lab/figures/FewRunsMark.h"
#include "lab/figures/FigureTable.h"
#include "lab/files/StudyOutputs.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/study/StatisticsJson.h"
#include "model/EvolTab.h"
#include "model/WindowInputs.h"
#include "platform/FileDialog.h"
#include "ui/widgets/FailureText.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

namespace {
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TFormEvaluation::TFormEvaluation(CFileDialog& folderDialog, QWidget* parent)
    : QWidget(parent, Qt::Window), m_FolderDialog(folderDialog) {
    PresentAsWindow(this);
    setWindowTitle(TrQ("Auswertung"));
    LabelSource = new QLabel(this);
    LabelSource->setWordWrap(true);
    LabelFigures = new QLabel(TrQ("&Kennzahlen"), this);
    const std::vector<const CFigure*> shown = CaptionedFigures();
    TableFigures = new QTableWidget(static_cast<int>(shown.size()), 2, this);
    TableFigures->setHorizontalHeaderLabels({TrQ("Kennzahl"), TrQ("Wert")});
    TableFigures->verticalHeader()->hide();
    TableFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableFigures->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableFigures->setTabKeyNavigation(false);
    // The label does not name a table for a screen reader; the name is its text.
    TableFigures->setAccessibleName(TrQ("Kennzahlen"));
    TableFigures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < TableFigures->rowCount(); ++row) {
        TableFigures->setItem(
            row, 0, new QTableWidgetItem(TrQ(shown[static_cast<std::size_t>(row)]->m_Caption)));
        TableFigures->setItem(row, 1, new QTableWidgetItem);
    }
    // The whole table, without scrolling, wide enough for the widest interval
    // of efforts, so that it keeps its size as runs end.
    TableFigures->resizeColumnToContents(0);
    TableFigures->setColumnWidth(1, TableFigures->fontMetrics().horizontalAdvance(
                                        QStringLiteral("000 000 000 … 000 000 000")) +
                                        12);
    TableFigures->resizeRowsToContents();
    // On a low screen (a large size) the figures scroll; the room for the
    // scroll bar is kept, so that no column is covered.
    const int frame = 2 * TableFigures->frameWidth();
    const int whole = TableFigures->horizontalHeader()->sizeHint().height() +
                      TableFigures->verticalHeader()->length() + frame;
    TableFigures->setFixedWidth(TableFigures->horizontalHeader()->length() + frame +
                                TableFigures->verticalScrollBar()->sizeHint().width());
    TableFigures->setMinimumHeight(whole / 3);
    TableFigures->verticalScrollBar()->setAccessibleName(TrQ("Kennzahlen senkrecht verschieben"));
    TableFigures->setMaximumHeight(whole);
    TableFigures->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    LabelFigures->setBuddy(TableFigures);
    LabelFewRuns = new QLabel(Text(FewRunsNote(Tr)), this);
    LabelFewRuns->hide();
    HideCellsWhileHidden(TableFigures);
    ImageEffort = new QSvgWidget(this);
    ImageEffort->setAccessibleName(TrQ("Aufwandskurven P(M, i) und I(M, i, z)"));
    // In effort.svg's proportions at any size, on the white a browser shows it
    // on: Qt's renderer leaves its background's "100%" rectangle at 100 pixels.
    ImageEffort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette white = ImageEffort->palette();
    white.setColor(QPalette::Window, Qt::white);
    ImageEffort->setPalette(white);
    ImageEffort->setAutoFillBackground(true);
    ButtonSave = new QPushButton(TrQ("&Speichern…"), this);
    ButtonClose = new QPushButton(TrQ("Schl&ießen"), this);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormEvaluation::ButtonSaveClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);

    auto* figures = new QVBoxLayout;
    figures->addWidget(LabelFigures);
    figures->addWidget(TableFigures);
    figures->addWidget(LabelFewRuns);
    figures->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(figures);
    body->addWidget(ImageEffort);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonSave);
    buttons->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelSource);
    layout->addLayout(body);
    layout->addLayout(buttons);
    setTabOrder(TableFigures, ButtonSave);
    setTabOrder(ButtonSave, ButtonClose);
    // Opens at the picture's three quarters, or as large as the screen has room for.
    ImageEffort->setFixedSize(645, 390);
    const QSize wanted = sizeHint();
    ImageEffort->setMinimumSize(240, 145);
    ImageEffort->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size()) : wanted);
}

TFormEvaluation::~TFormEvaluation() = default;

void TFormEvaluation::FollowEvolutionPage() {
    g_EvolTab.SetExperimentHandler(
        [this](CExperiment* experiment) { StartExperiment(experiment); });
}

void TFormEvaluation::StartExperiment(CExperiment* experiment) {
    m_pRecorder.reset();
    m_pInputs.reset();
    m_bOver = false;
    LabelSource->setText(TrQ("Das Experiment der Seite Evolution"));
    if (!experiment) {
        // Parameters that cannot run: no runs.
        m_Table = {};
        Refresh();
        return;
    }
    auto recorder = std::make_shared<const CExperimentRecorder>(*experiment);
    m_pRecorder = recorder;
    m_pInputs = std::make_unique<CWindowInputs>(experiment->Evol().Values());
    CExperimentObserver observer;
    QPointer<TFormEvaluation> window(this);
    const auto following = [window, recorder] { return window && window->m_pRecorder == recorder; };
    observer.m_OnRunEnd = [window, following](int, int, int) {
        if (following())
            window->Refresh();
    };
    observer.m_OnOver = [window, following] {
        if (following()) {
            window->m_bOver = true;
            window->Refresh();
        }
    };
    experiment->AddObserver(std::move(observer));
    Refresh();
}

void TFormEvaluation::ShowRuns(const CRunTable& table, const QString& title) {
    m_pRecorder.reset();
    m_pInputs.reset();
    m_bOver = true;
    m_Table = table;
    LabelSource->setText(title);
    Refresh();
}

CRunTable TFormEvaluation::Runs() const {
    if (!m_pRecorder)
        return m_Table;
    return m_pRecorder->EndedRuns();
}

QString TFormEvaluation::Figure(std::string_view name) const {
    const std::vector<const CFigure*> shown = CaptionedFigures();
    const auto row = std::find(shown.begin(), shown.end(), FindFigure(name));
    return TableFigures->item(static_cast<int>(row - shown.begin()), 1)->text();
}

void TFormEvaluation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TFormEvaluation::Refresh() {
    // Hidden, it waits for being shown.
    if (!isVisible())
        return;
    ButtonSave->setEnabled(m_bOver);
    const CRunTable table = Runs();
    const CExperimentStatistics statistics = ComputeStatistics(table);
    const std::vector<const CFigure*> shown = CaptionedFigures();
    for (std::size_t row = 0; row < shown.size(); ++row)
        TableFigures->item(static_cast<int>(row), 1)
            ->setText(Text(MarkedScreenText(*shown[row], statistics)));
    LabelFewRuns->setVisible(FewRunsEffort(statistics));
    // effort.svg as the files hold it, but in the window's language.
    ImageEffort->load(
        QByteArray::fromStdString(EffortSvg(EffortCurve(table), statistics.m_Effort, Tr)));
    // Loading forgets the mode.
    ImageEffort->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
}

std::vector<COutputFile> TFormEvaluation::Outputs() const {
    return EvaluationOutputs(Runs(), m_pInputs.get());
}

void TFormEvaluation::ButtonSaveClick() {
    const std::vector<COutputFile> files = Outputs();
    if (!m_FolderDialog.Execute())
        return;
    const std::string folder = m_FolderDialog.FileName;
    m_FolderDialog.InitialDir = folder;
    for (const COutputFile& file : files) {
        std::error_code unknown;
        if (std::filesystem::exists(std::filesystem::path(folder) / file.m_Name, unknown)) {
            if (!AskReplace(this, Text(file.m_Name)))
                return;
            break;
        }
    }
    if (const std::vector<CDocuFailure> failed = SaveOutputFiles(folder, files); !failed.empty())
        ShowErrorBox(this,
                     FailureText(TrQ("Diese Dateien konnten nicht geschrieben werden:"), failed));
}
