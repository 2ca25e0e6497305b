#include "ui/StudyWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "lab/run/ProgressText.h"
#include "lab/study/StudySettings.h"
#include "model/WindowInputs.h"
#include "platform/SaveFile.h"
#include "platform/TextFile.h"
#include "platform/UsableCpus.h"
#include "ui/StudyView.h"
#include "ui/widgets/FailureText.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/QtFileDialog.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

namespace {
constexpr int POLL_INTERVAL = 100;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString FaultText(const CStudyFault& fault) {
    if (const auto* rejection = std::get_if<CFileRejection>(&fault))
        return RejectionText(*rejection);
    if (const auto* foreign = std::get_if<CForeignResults>(&fault))
        return Text(ForeignText(*foreign) + ".");
    const CDocuFailure& failure = std::get<CDocuFailure>(fault);
    return Text(failure.m_Path + ": " + failure.m_Result.Message() + ".");
}

// The values of the parameter chosen (its place in VARIED_PARAMETERS) as
// the box gives them, blanks left out as in "2, 4, 8"; the reason in the
// window's words.
std::optional<CVaried> ParseChosen(int index, const QLineEdit* edit, std::string& error) {
    QString values = edit->text();
    values.remove(QRegularExpression(QStringLiteral("\\s")));
    return ParseVariedValues(VARIED_PARAMETERS[index], values.toStdString(), error,
                             EVariedWords::Captions);
}

// Room for a list of a few values of the widest parameter, "500, 1000, 2000".
void FitValueBox(QLineEdit* edit) {
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000, ")) * 4);
}

QLabel* Buddy(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

QSpinBox* SeedBox(int value) {
    auto* box = new QSpinBox;
    box->setRange(0, MAX_SEED);
    box->setValue(value);
    return box;
}

// A document with a file of its own and no unsaved change is run from that file.
std::optional<std::string> OwnFile(const CElFile& file) {
    if (file.FileName().empty() || file.IsModified())
        return std::nullopt;
    return file.Dir() + file.FileName();
}

// Whether the folder holds a file of that name with other bytes, or
// something else in its place.
bool HoldsOther(const std::string& path, const std::string& bytes) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::not_found)
        return false;
    // A file longer than the bytes holds others: it is read no further.
    std::string held;
    return type != std::filesystem::file_type::regular ||
           ReadWholeFile(path, bytes.size(), held) != EWholeRead::Done || held != bytes;
}
} // namespace

std::optional<std::string> TFormStudy::StudyFile(const CElFile& file, const std::string& folder,
                                                 const char* name, const char* what,
                                                 const std::string& bytes, bool& replace) {
    if (std::optional<std::string> own = OwnFile(file))
        return own;
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (!replace && HoldsOther(path, bytes)) {
        if (!AskToReplace({folder, name, Tr(what)}))
            return std::nullopt;
        replace = true;
    }
    std::error_code error;
    const bool made = !std::filesystem::exists(path, error);
    if (const CSaveResult saved = SaveFileReplacing(path, bytes); !saved) {
        LabelMessage->setText(FaultText(CDocuFailure{path, saved}));
        return std::nullopt;
    }
    if (made)
        m_Made.push_back(path);
    return path;
}

bool TFormStudy::AskToReplace(const CForeignResults& foreign) {
    if (AskReplaceResults(this, Text(ForeignText(foreign))))
        return true;
    // The folder is left as it was found.
    std::error_code ignored;
    for (const std::string& path : m_Made)
        std::filesystem::remove(path, ignored);
    LabelMessage->setText(FaultText(foreign));
    return false;
}

namespace {
// Whether a setting of the study starts from the current genome, as sweep's
// --genome gives it.
bool StartsFromCurrentGenome(const CParameterValues& base, const std::vector<CVaried>& varied) {
    for (const CVaried& parameter : varied)
        if (parameter.m_pParameter->m_Kind == VARIED_START_GENOME)
            return std::find(parameter.m_Values.begin(), parameter.m_Values.end(), START_CURRENT) !=
                   parameter.m_Values.end();
    return base.startGenome == START_CURRENT;
}
} // namespace

TFormStudy::TFormStudy(QWidget* parent) : QWidget(parent, Qt::Window) {
    PresentAsWindow(this);
    setWindowTitle(TrQ("Studie"));
    auto* grid = new QGridLayout(this);
    LabelBase = new QLabel;
    grid->addWidget(LabelBase, 0, 0, 1, 4);

    ComboParameter = new QComboBox;
    ComboSecondParameter = new QComboBox;
    ComboSecondParameter->addItem(TrQ("keiner"));
    for (const CVariedParameter& parameter : VARIED_PARAMETERS) {
        ComboParameter->addItem(TrQ(parameter.m_Title));
        ComboSecondParameter->addItem(TrQ(parameter.m_Title));
    }
    EditValues = new QLineEdit;
    LabelValuesReason = new QLabel;
    EditSecondValues = new QLineEdit;
    FitValueBox(EditValues);
    FitValueBox(EditSecondValues);
    LabelSecondValuesReason = new QLabel;
    grid->addWidget(Buddy(TrQ("&Parameter"), ComboParameter), 1, 0);
    grid->addWidget(ComboParameter, 1, 1);
    grid->addWidget(Buddy(TrQ("&Werte"), EditValues), 1, 2);
    grid->addWidget(EditValues, 1, 3);
    grid->addWidget(LabelValuesReason, 1, 4);
    grid->addWidget(Buddy(TrQ("&zweiter Parameter"), ComboSecondParameter), 2, 0);
    grid->addWidget(ComboSecondParameter, 2, 1);
    grid->addWidget(Buddy(TrQ("zw&eite Werte"), EditSecondValues), 2, 2);
    grid->addWidget(EditSecondValues, 2, 3);
    grid->addWidget(LabelSecondValuesReason, 2, 4);

    SpinFirstSeed = SeedBox(1);
    SpinLastSeed = SeedBox(10);
    grid->addWidget(Buddy(TrQ("e&rste Saat"), SpinFirstSeed), 3, 0);
    grid->addWidget(SpinFirstSeed, 3, 1);
    grid->addWidget(Buddy(TrQ("&letzte Saat"), SpinLastSeed), 3, 2);
    grid->addWidget(SpinLastSeed, 3, 3);
    SpinJobs = new QSpinBox;
    SpinJobs->setRange(1, UsableCpuCount());
    SpinJobs->setValue(UsableCpuCount());
    grid->addWidget(Buddy(TrQ("&Kerne"), SpinJobs), 4, 0);
    grid->addWidget(SpinJobs, 4, 1);
    EditFolder = new QLineEdit;
    ButtonChooseFolder = new QPushButton(TrQ("Wä&hlen…"));
    grid->addWidget(Buddy(TrQ("&Ordner"), EditFolder), 5, 0);
    grid->addWidget(EditFolder, 5, 1, 1, 3);
    grid->addWidget(ButtonChooseFolder, 5, 4);

    auto* buttons = new QHBoxLayout;
    ButtonStart = new QPushButton(TrQ("&Start"));
    ButtonPause = new QPushButton(TrQ("P&ause"));
    ButtonAbort = new QPushButton(TrQ("A&bbrechen"));
    buttons->addWidget(ButtonStart);
    buttons->addWidget(ButtonPause);
    buttons->addWidget(ButtonAbort);
    buttons->addStretch();
    grid->addLayout(buttons, 6, 0, 1, 5);
    LabelMessage = new QLabel;
    LabelMessage->setWordWrap(true);
    LabelMessage->setTextFormat(Qt::PlainText);
    grid->addWidget(LabelMessage, 7, 0, 1, 5);
    Progress = new QProgressBar;
    // Counts once a study has looked for what an earlier start left.
    Progress->setRange(0, 1);
    Progress->setValue(0);
    Progress->setFormat(QString());
    grid->addWidget(Buddy(TrQ("Fortschritt"), Progress), 8, 0);
    grid->addWidget(Progress, 8, 1, 1, 3);
    LabelTimes = new QLabel;
    grid->addWidget(LabelTimes, 8, 4);
    View = new TStudyView;
    grid->addWidget(View, 9, 0, 1, 5);

    InstallQtFileDialog(FolderDialog, EFileDialogKind::Folder, this);
    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(POLL_INTERVAL);
    connect(m_pPoll, &QTimer::timeout, this, &TFormStudy::Poll);
    connect(EditValues, &QLineEdit::textChanged, this,
            [this] { CheckValues(ComboParameter, EditValues, LabelValuesReason); });
    connect(ComboParameter, &QComboBox::currentIndexChanged, this,
            [this] { CheckValues(ComboParameter, EditValues, LabelValuesReason); });
    connect(EditSecondValues, &QLineEdit::textChanged, this, [this] {
        CheckValues(ComboSecondParameter, EditSecondValues, LabelSecondValuesReason);
    });
    connect(ComboSecondParameter, &QComboBox::currentIndexChanged, this, [this] {
        EditSecondValues->setEnabled(ComboSecondParameter->currentIndex() > 0);
        CheckValues(ComboSecondParameter, EditSecondValues, LabelSecondValuesReason);
    });
    connect(SpinJobs, &QSpinBox::valueChanged, this, [this](int jobs) {
        if (m_pRunner)
            m_pRunner->Control().SetJobs(jobs);
    });
    connect(ButtonChooseFolder, &QPushButton::clicked, this, [this] {
        FolderDialog.InitialDir = EditFolder->text().toStdString();
        if (FolderDialog.Execute())
            EditFolder->setText(Text(FolderDialog.FileName));
    });
    // A finished study's table and message stay only while its inputs do.
    for (QLineEdit* edit : {EditValues, EditSecondValues, EditFolder})
        connect(edit, &QLineEdit::textChanged, this, &TFormStudy::ClearOutcome);
    for (QComboBox* combo : {ComboParameter, ComboSecondParameter})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFormStudy::ClearOutcome);
    for (QSpinBox* spin : {SpinFirstSeed, SpinLastSeed})
        connect(spin, &QSpinBox::valueChanged, this, &TFormStudy::ClearOutcome);
    connect(ButtonStart, &QPushButton::clicked, this, &TFormStudy::Start);
    connect(ButtonPause, &QPushButton::clicked, this, &TFormStudy::PauseOrResume);
    connect(ButtonAbort, &QPushButton::clicked, this, &TFormStudy::Abort);
    ShowRunning(false);
}

TFormStudy::~TFormStudy() = default;

void TFormStudy::showEvent(QShowEvent* event) {
    ShowBase();
    QWidget::showEvent(event);
}

void TFormStudy::closeEvent(QCloseEvent* event) {
    // Stopped at the next generation; Start with the same inputs continues it.
    if (m_pRunner) {
        m_pRunner->Abort();
        Finish();
    }
    QWidget::closeEvent(event);
}

void TFormStudy::DocumentShown(int panel) {
    // The genome is no part of the base line, and changes at every generation.
    if (m_pRunner || panel == g_Gen.m_File.Panel())
        return;
    ShowBase();
    ClearOutcome();
}

void TFormStudy::ClearOutcome() {
    if (m_pRunner)
        return;
    View->Show({});
    LabelMessage->clear();
    Progress->setRange(0, 1);
    Progress->setValue(0);
    Progress->setFormat(QString());
    LabelTimes->clear();
}

void TFormStudy::ShowBase() {
    auto name = [](const CElFile& file) {
        const QString name = file.FileName().empty() ? TrQ("ohne Datei") : Text(file.FileName());
        return file.IsModified() ? name + QLatin1Char('*') : name;
    };
    LabelBase->setText(TrQ("Grundlage: Parcours %1, Parameter %2")
                           .arg(name(g_Trail.m_File), name(g_Param.m_File)));
}

void TFormStudy::CheckValues(QComboBox* parameter, QLineEdit* edit, QLabel* reason) {
    // The second parameter's first choice is none.
    const int index = parameter->currentIndex() - (parameter == ComboSecondParameter ? 1 : 0);
    std::string error;
    if (index < 0 || edit->text().isEmpty() || ParseChosen(index, edit, error)) {
        SetColors(edit, YELLOW_ON_GRAY);
        reason->clear();
        return;
    }
    SetColors(edit, YELLOW_ON_RED);
    reason->setText(Text(error));
}

std::optional<std::vector<CVaried>> TFormStudy::Varied() {
    std::vector<CVaried> varied;
    const std::pair<int, QLineEdit*> chosen[] = {
        {ComboParameter->currentIndex(), EditValues},
        {ComboSecondParameter->currentIndex() - 1, EditSecondValues}};
    for (const auto& [index, edit] : chosen) {
        if (index < 0)
            continue;
        std::string error = Tr("keine Werte");
        std::optional<CVaried> parameter;
        if (!edit->text().isEmpty())
            parameter = ParseChosen(index, edit, error);
        if (!parameter) {
            LabelMessage->setText(
                Text(VariedParameterName(VARIED_PARAMETERS[index], EVariedWords::Captions) + ": " +
                     error));
            return std::nullopt;
        }
        varied.push_back(std::move(*parameter));
    }
    return varied;
}

std::optional<CStudyRequest> TFormStudy::Request(const std::vector<CVaried>& varied, bool replace) {
    CStudyRequest request;
    request.m_bReplace = replace;
    request.m_Varied = varied;
    request.m_Seeds = {SpinFirstSeed->value(), SpinLastSeed->value()};
    request.m_Out = EditFolder->text().toStdString();
    if (request.m_Out.empty()) {
        LabelMessage->setText(TrQ("Kein Ordner gewählt."));
        return std::nullopt;
    }
    if (request.m_Seeds.m_nFirst > request.m_Seeds.m_nLast) {
        LabelMessage->setText(TrQ("Die erste Saat liegt hinter der letzten."));
        return std::nullopt;
    }
    // Refused as sweep --vary refuses it, before anything is written.
    std::string wrong = CheckVaried(varied, EVariedWords::Captions);
    if (wrong.empty())
        wrong = CheckExperimentCount(varied, request.m_Seeds);
    if (!wrong.empty()) {
        LabelMessage->setText(Text(wrong));
        return std::nullopt;
    }
    if (const std::vector<std::string> refused = RefusedSettings(g_Param.Values(), varied);
        !refused.empty()) {
        QStringList lines;
        for (const std::string& line : refused)
            lines << Text(line);
        LabelMessage->setText(lines.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    if (const std::optional<CFileRejection> unmade = MakeDirectory(request.m_Out)) {
        LabelMessage->setText(FaultText(*unmade));
        return std::nullopt;
    }
    const std::optional<std::string> trail =
        StudyFile(g_Trail.m_File, request.m_Out, "trail.trl", ToTranslate("Parcours"),
                  FormatTrailFile(g_Trail.ToDocument()), request.m_bReplace);
    if (!trail)
        return std::nullopt;
    request.m_Trail = *trail;
    // Standard values that were never changed are what sweep runs without --params.
    if (!g_Param.m_File.FileName().empty() || g_Param.m_File.IsModified()) {
        request.m_Params =
            StudyFile(g_Param.m_File, request.m_Out, "parameters.par", ToTranslate("Parameter"),
                      FormatParameterFile(g_Param.Values()), request.m_bReplace);
        if (!request.m_Params)
            return std::nullopt;
    }
    // A fresh genome is what sweep starts from without --genome.
    if (!IsFreshWindowGenome() && StartsFromCurrentGenome(g_Param.Values(), varied)) {
        request.m_Genome =
            StudyFile(g_Gen.m_File, request.m_Out, "genome.gen", ToTranslate("Startgenom"),
                      FormatGenFile(g_Gen.ToDocument()), request.m_bReplace);
        if (!request.m_Genome)
            return std::nullopt;
    }
    return request;
}

void TFormStudy::Start() {
    StartStudy(false);
}

void TFormStudy::StartStudy(bool replace) {
    if (m_pRunner)
        return;
    LabelMessage->clear();
    m_Made.clear();
    const std::optional<std::vector<CVaried>> varied = Varied();
    if (!varied)
        return;
    std::optional<CStudyRequest> request = Request(*varied, replace);
    if (!request)
        return;
    CStudyRun study(std::move(*request), ZORBEL_VERSION);
    if (!study.Inputs().m_Inputs) {
        LabelMessage->setText(FaultText(study.Inputs().m_Rejection));
        return;
    }
    ShowBase();
    m_pRunner =
        std::make_unique<CStudyRunner>(std::move(study), SpinJobs->value(), UsableCpuCount());
    m_nShown = 0;
    View->Show({});
    m_nRanBeforePause = 0;
    m_Clock.start();
    ShowRunning(true);
    m_pPoll->start();
}

void TFormStudy::PauseOrResume() {
    if (!m_pRunner)
        return;
    CBatchControl& control = m_pRunner->Control();
    // The clock stops with the study, so that the times say how long it ran.
    if (control.IsPaused()) {
        control.Resume();
        m_Clock.start();
        ButtonPause->setText(TrQ("P&ause"));
        LabelMessage->clear();
    } else {
        control.Pause();
        m_nRanBeforePause += m_Clock.elapsed();
        ButtonPause->setText(TrQ("&Fortsetzen"));
        LabelMessage->setText(TrQ("Pausiert"));
    }
}

void TFormStudy::Abort() {
    if (m_pRunner)
        m_pRunner->Abort();
}

void TFormStudy::Poll() {
    if (!m_pRunner)
        return;
    // Asked first, so that what is shown next includes the last result.
    const bool over = m_pRunner->IsOver();
    ShowProgress();
    if (over)
        Finish();
}

void TFormStudy::ShowProgress() {
    const std::size_t all = m_pRunner->AllCount();
    const std::size_t done = m_pRunner->DoneCount();
    if (all > 0) {
        Progress->setFormat(TrQ("%v von %m Experimenten"));
        Progress->setMaximum(static_cast<int>(all));
        Progress->setValue(static_cast<int>(done));
        // Paused, the times stand where the pause left them.
        if (!m_pRunner->Control().IsPaused())
            LabelTimes->setText(Text(
                ProgressTimes(static_cast<double>(m_nRanBeforePause + m_Clock.elapsed()) / 1000.0,
                              m_pRunner->RunCount(), all - done)));
    }
    if (done != m_nShown) {
        m_nShown = done;
        View->Show(m_pRunner->Results());
    }
}

void TFormStudy::Finish() {
    m_pPoll->stop();
    // Waits at most for the generations that run now.
    const std::unique_ptr<CStudyRunner> runner = std::move(m_pRunner);
    // Found before anything ran: asked, the study starts afresh.
    for (const CStudyFault& fault : runner->Faults())
        if (const auto* foreign = std::get_if<CForeignResults>(&fault)) {
            ShowRunning(false);
            if (AskToReplace(*foreign))
                StartStudy(true);
            return;
        }
    QStringList lines;
    for (const CStudyFault& fault : runner->Faults())
        lines << FaultText(fault);
    if (runner->IsComplete())
        lines << TrQ("Die Studie ist fertig.");
    else if (runner->WasAborted() || lines.isEmpty())
        lines << TrQ("Abgebrochen; Start setzt die Studie fort.");
    LabelMessage->setText(lines.join(QLatin1Char('\n')));
    ShowRunning(false);
    // What was loaded while it ran is what the next Start runs.
    ShowBase();
}

void TFormStudy::ShowRunning(bool running) {
    ButtonStart->setEnabled(!running);
    ButtonPause->setEnabled(running);
    ButtonPause->setText(TrQ("P&ause"));
    ButtonAbort->setEnabled(running);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ComboParameter, EditValues, ComboSecondParameter, SpinFirstSeed, SpinLastSeed,
             EditFolder, ButtonChooseFolder})
        control->setEnabled(!running);
    EditSecondValues->setEnabled(!running && ComboSecondParameter->currentIndex() > 0);
}
