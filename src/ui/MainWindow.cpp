#include "ui/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>

#include "core/Ant.h"
#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Documentation.h"
#include "evolution/Parameter.h"
#include "model/DocumentSlots.h"
#include "model/EvolTab.h"
#include "model/GenTab.h"
#include "model/SelfTab.h"
#include "model/TestPage.h"
#include "model/TrailTab.h"
#include "model/WindowExperiment.h"
#include "ui/CreditsWindow.h"
#include "ui/EvaluationWindow.h"
#include "ui/EvolSheet.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/ParamTab.h"
#include "ui/Pictures.h"
#include "ui/RuleGrid.h"
#include "ui/SelfSheet.h"
#include "ui/SizeSetting.h"
#include "ui/SplashWindow.h"
#include "ui/StudyOpenWindow.h"
#include "ui/StudyView.h"
#include "ui/StudyWindow.h"
#include "ui/TestSheet.h"
#include "ui/TestTab.h"
#include "ui/TrailField.h"
#include "ui/TrailSheet.h"
#include "ui/WalkControls.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/FailureText.h"
#include "ui/widgets/FocusReturn.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/MenuBarKeys.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/QtFileDialog.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StatusBarWidget.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/UpDown.h"

TForm1* Form1 = nullptr;

namespace {
constexpr int CLIENT_WIDTH = 632;
constexpr int CLIENT_HEIGHT = 434;

void ExitAtOnce() {
    std::exit(0);
}

std::function<void()>& ProcessEnding() {
    static std::function<void()> ending = ExitAtOnce;
    return ending;
}

QString DisplayName(const std::string& fileName) {
    return QDir::toNativeSeparators(QString::fromStdString(fileName));
}

void ShowLabWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void EndProcess() {
    ProcessEnding()();
}

void SetProcessEnding(std::function<void()> ending) {
    ProcessEnding() = ending ? std::move(ending) : ExitAtOnce;
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    Form1 = this;
    setWindowTitle(QStringLiteral("Zorbel 2"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setFixedSize(CLIENT_WIDTH, CLIENT_HEIGHT);
    setCentralWidget(client);
    BuildPictureHolders(client);

    PageControl1 = new QTabWidget(client);
    PageControl1->setGeometry(2, 2, 629, 415);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControl1->tabBar()->setFont(ArialFont(16, true));
    BuildPages();
    StatusBar1 = new TStatusBar(client, 0, 417, CLIENT_WIDTH, 17);

    InstallQtFileDialog(OpenFileDialog, EFileDialogKind::Open, this);
    InstallQtFileDialog(SaveFileDialog, EFileDialogKind::Save, this);
    InstallQtFileDialog(FolderDialog, EFileDialogKind::Folder, this);
    TimerTest = new QTimer(this);
    TimerTest->setInterval(CTestPage::RUN_INTERVAL_MS);
    connect(TimerTest, &QTimer::timeout, this, [] { g_Test.Tick(); });
    TimerEvolve = new QTimer(this);
    TimerEvolve->setInterval(5);
    BindEvolutionPage();
    FormEvaluation = new TFormEvaluation(FolderDialog, this);
    FormEvaluation->FollowEvolutionPage();

    BuildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    g_MarkRuleUsage = false;
}

TForm1::~TForm1() {
    g_EvolTab.Page().SetChangeHandler(nullptr);
    g_EvolTab.ClearObservers();
    g_TrailTab.SetChangeHandler(nullptr);
    g_GenTab.SetChangeHandler(nullptr);
    g_Self.SetChangeHandler(nullptr);
    if (Form1 == this) {
        // The pictures and the trail's surface go with the window's controls.
        CAnt::SetViewPictures({});
        g_Trail.SetCanvas(nullptr);
        Form1 = nullptr;
    }
}

void TForm1::BuildMenu() {
    KeepArrowsInMenuBar(menuBar());
    Datei1 = menuBar()->addMenu(TrQ("&Datei"));
    Datei1->menuAction()->setEnabled(false);
    Parcoursdateiffnen1 = Datei1->addAction(TrQ("&Parcours öffnen"));
    Parcoursspeichern1 = Datei1->addAction(TrQ("Parcours &speichern"));
    N2 = Datei1->addSeparator();
    Genomffnen1 = Datei1->addAction(TrQ("&Genom öffnen"));
    Genomspeichern1 = Datei1->addAction(TrQ("Genom spei&chern"));
    N3 = Datei1->addSeparator();
    Parameterffnen1 = Datei1->addAction(TrQ("Pa&rameter öffnen"));
    Parameterspeichern1 = Datei1->addAction(TrQ("Parameter speicher&n"));
    N4 = Datei1->addSeparator();
    Populationspeichern1 = Datei1->addAction(TrQ("P&opulation speichern…"));
    Populationfortsetzen1 = Datei1->addAction(TrQ("Population &fortsetzen…"));
    Populationstart1 = Datei1->addAction(TrQ("Population als S&tart…"));
    EnablePopulationActions();
    N5 = Datei1->addSeparator();
    Ende1 = Datei1->addAction(TrQ("&Ende"));
    // Open and save keep the usual keys for the first document; the others
    // take their initial, with Shift to save.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {Parcoursdateiffnen1, QKeySequence::Open},
        {Parcoursspeichern1, QKeySequence::Save},
        {Genomffnen1, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {Genomspeichern1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
        {Parameterffnen1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Parameterspeichern1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {Ende1, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    for (const auto& [action, key] : keys)
        action->setShortcut(key);
    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        {Parcoursdateiffnen1, &TForm1::Parcours1Click},
        {Parcoursspeichern1, &TForm1::Parcoursspeichern1Click},
        {Genomffnen1, &TForm1::Genomffnen1Click},
        {Genomspeichern1, &TForm1::Genomspeichern1Click},
        {Parameterffnen1, &TForm1::Parameterffnen1Click},
        {Parameterspeichern1, &TForm1::Parameterspeichern1Click},
        {Populationspeichern1, &TForm1::Populationspeichern1Click},
        {Populationfortsetzen1, &TForm1::Populationfortsetzen1Click},
        {Populationstart1, &TForm1::Populationstart1Click},
        {Ende1, &TForm1::Ende1Click}};
    // Each may run a file dialog or ask.
    for (const auto& [action, command] : commands)
        connect(action, &QAction::triggered, this, [this, command = command] {
            const CFocusReturn back(this);
            (this->*command)();
        });

    // Qt shows this button only when the menus do not fit beside each other.
    if (auto* more = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(TrQ("Weitere Menüs"));

    Extras1 = menuBar()->addMenu(TrQ("E&xtras"));
    Regelbenutzungmarkieren1 = Extras1->addAction(TrQ("&Regelbenutzung markieren"));
    Regelbenutzungmarkieren1->setCheckable(true);
    Evolutionbeschleunigen1 = Extras1->addAction(TrQ("Evolution &beschleunigen"));
    Evolutionbeschleunigen1->setCheckable(true);
    Zeitlupe = Extras1->addAction(TrQ("&Zeitlupe"));
    Zeitlupe->setCheckable(true);
    InvertMarks = Extras1->addAction(TrQ("Alle &Marken invertieren"));
    connect(Regelbenutzungmarkieren1, &QAction::triggered, this,
            &TForm1::Regelbenutzungmarkieren1Click);
    connect(Evolutionbeschleunigen1, &QAction::triggered, this,
            &TForm1::Evolutionbeschleunigen1Click);
    connect(Zeitlupe, &QAction::triggered, this, &TForm1::ZeitlupeClick);
    connect(InvertMarks, &QAction::triggered, this, &TForm1::InvertMarksClick);

    Groesse1 = Extras1->addMenu(TrQ("&Größe"));
    auto* sizes = new QActionGroup(this);
    const int stored = StoredSizePercent();
    QString mnemonics;
    for (std::size_t k = 0; k < SIZE_CHOICES.size(); ++k) {
        const int percent = SIZE_CHOICES[k];
        // Each size's mnemonic is its first digit that no size above took.
        QString caption = QStringLiteral("%1 %").arg(percent);
        qsizetype at = 0;
        while (mnemonics.contains(caption[at]))
            ++at;
        mnemonics += caption[at];
        Groessen[k] = Groesse1->addAction(caption.insert(at, QLatin1Char('&')));
        Groessen[k]->setCheckable(true);
        Groessen[k]->setChecked(percent == stored);
        sizes->addAction(Groessen[k]);
        connect(Groessen[k], &QAction::triggered, this, [this, percent] { GroesseClick(percent); });
    }
    Labor1 = menuBar()->addMenu(TrQ("&Labor"));
    Auswertung1 = Labor1->addAction(TrQ("&Auswertung…"));
    connect(Auswertung1, &QAction::triggered, this, &TForm1::Auswertung1Click);
    Studie1 = Labor1->addAction(TrQ("&Studie…"));
    Studieoeffnen1 = Labor1->addAction(TrQ("Studie ö&ffnen…"));
    FormStudy = new TFormStudy(this);
    FormStudyOpen = new TFormStudyOpen(this);
    for (TStudyView* view : {FormStudy->View, FormStudyOpen->View})
        connect(view, &TStudyView::EvaluationWanted, this, &TForm1::ShowSettingEvaluation);
    connect(StatusBar1, &TStatusBar::PanelChanged, FormStudy, &TFormStudy::DocumentShown);
    connect(Studie1, &QAction::triggered, this, &TForm1::Studie1Click);
    connect(Studieoeffnen1, &QAction::triggered, this, &TForm1::Studieoeffnen1Click);
}

void TForm1::Studie1Click() {
    ShowLabWindow(FormStudy);
}

void TForm1::Studieoeffnen1Click() {
    ShowLabWindow(FormStudyOpen);
    FormStudyOpen->ChooseFolder();
}

// A window of its own for each setting asked for, so that settings can be
// compared side by side.
void TForm1::ShowSettingEvaluation(const CRunTable& runs, const QString& title) {
    auto* evaluation = new TFormEvaluation(FolderDialog, this);
    evaluation->setAttribute(Qt::WA_DeleteOnClose);
    evaluation->ShowRuns(runs, title);
    ShowLabWindow(evaluation);
}

void TForm1::BuildPages() {
    TabSheetTrail = new TTabSheetTrail;
    TabSheetParameter = new TTabSheetParameter;
    TabSheetEvolution = new TTabSheetEvolution;
    TabSheetTest = new TTabSheetTest;
    TabSheetGenome = new TTabSheetGenome;
    TabSheetSelf = new TTabSheetSelf;
    const std::pair<QWidget*, QString> pages[] = {
        {TabSheetTrail, TrQ("Parcours")},      {TabSheetParameter, TrQ("Parameter")},
        {TabSheetEvolution, TrQ("Evolution")}, {TabSheetTest, TrQ("Test")},
        {TabSheetGenome, TrQ("Genom")},        {TabSheetSelf, TrQ("Selber Ameise")}};
    for (const auto& [page, caption] : pages) {
        PageControl1->addTab(page, caption);
        page->installEventFilter(this);
    }
    PageControl1->setCurrentIndex(0);
    m_PreviousPage = PageControl1->currentWidget();
    // Ctrl+Tab changes the page wherever the focus is, also when it has none
    // because the button it was on was disabled (Start at an experiment's end).
    const std::pair<QKeySequence::StandardKey, int> pageKeys[] = {
        {QKeySequence::NextChild, 1}, {QKeySequence::PreviousChild, -1}};
    for (const auto& [key, step] : pageKeys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step = step] {
            const int count = PageControl1->count();
            PageControl1->setCurrentIndex((PageControl1->currentIndex() + step + count) % count);
        });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
    BindTrailPage();
    BindParameterPage();
    BindGenomePage();
    BindTestPage();
    BindSelfPage();
}

void TForm1::BuildPictureHolders(QWidget* client) {
    // Never seen: other pages copy these pictures into their visible images.
    for (int view = 0; view < 8; ++view) {
        View[view] = new TImage(client, 0, 0, 120, 40);
        DrawViewPicture(View[view]->Canvas(), view);
    }
    ImageEast = new TImage(client, 0, 0, 40, 40);
    ImageNorth = new TImage(client, 0, 0, 40, 40);
    ImageWest = new TImage(client, 0, 0, 40, 40);
    ImageSouth = new TImage(client, 0, 0, 40, 40);
    ImageStraight = new TImage(client, 0, 0, 24, 24);
    ImageTurnLeft = new TImage(client, 0, 0, 24, 24);
    ImageBackup = new TImage(client, 0, 0, 24, 24);
    ImageTurnRight = new TImage(client, 0, 0, 24, 24);
    ImageNone = new TImage(client, 0, 0, 24, 24);
    // Headings 0 east, 1 north, 2 west, 3 south; turns point up, left, down, right.
    const std::array<TImage*, 8> arrows = {ImageEast,     ImageNorth,     ImageWest,
                                           ImageSouth,    ImageTurnRight, ImageStraight,
                                           ImageTurnLeft, ImageBackup};
    for (int k = 0; k < 8; ++k)
        DrawArrowPicture(arrows[k]->Canvas(), k % 4);
    DrawPlainGray(ImageNone->Canvas());
    for (QWidget* holder : client->findChildren<TImage*>())
        holder->hide();
    CAnt::CViewPictures pictures;
    for (int view = 0; view < 8; ++view)
        pictures[view] = &View[view]->Canvas();
    CAnt::SetViewPictures(pictures);
}

void TForm1::BindTrailPage() {
    TTabSheetTrail* page = TabSheetTrail;
    connect(page->ImageTrail, &TImage::MouseDown, this,
            [](int x, int y) { g_TrailTab.Click(x, y); });
    page->ImageTrail->SetKeyHandler([](EPageKey key) { return g_TrailTab.FieldKey(key); });
    g_TrailTab.SetChangeHandler([page] { page->Mirror(g_TrailTab.Page()); });
    connect(page->RadioMark, &QRadioButton::clicked, this, [] { g_TrailTab.SetMarkMode(); });
    connect(page->RadioStage, &QRadioButton::clicked, this, [] { g_TrailTab.SetStageMode(); });
    connect(page->StageUpDown, &TUpDown::Click, this, [](TUpDown::EButton button) {
        button == TUpDown::btNext ? g_TrailTab.NextStage() : g_TrailTab.PrevStage();
    });
    connect(page->MaxStepsUpDown, &TUpDown::Click, this, [](TUpDown::EButton button) {
        button == TUpDown::btNext ? g_TrailTab.IncMaxSteps() : g_TrailTab.DecMaxSteps();
    });
    connect(page->ButtonClearTrail, &QPushButton::clicked, this, &TForm1::ButtonClearTrailClick);
}

void TForm1::BindParameterPage() {
    TTabSheetParameter* page = TabSheetParameter;
    // The change event comes for every new text, typed or written by the program.
    for (int row = 0; row < NUMBER_PARAMETER_COUNT; ++row)
        connect(page->Boxes()[row], &QLineEdit::textChanged, this,
                [row] { g_ParamTab.Check(row); });
    connect(page->RadioGroupStartGenome, &TRadioGroup::Click, this,
            [] { g_ParamTab.TakeStartGenome(); });
    connect(page->ComboBoxDocu, &QComboBox::activated, this, [] { g_ParamTab.TakeDocuLevel(); });
    connect(page->ButtonParamStandard, &QPushButton::clicked, this,
            [] { g_ParamTab.SetStandardValues(); });
}

void TForm1::BindEvolutionPage() {
    TTabSheetEvolution* page = TabSheetEvolution;
    CEvolPage& model = g_EvolTab.Page();
    page->ImageEvolFitness->ShowCanvas(model.ImageEvolFitness);
    page->ImageEvolPop->ShowCanvas(model.ImageEvolPop);
    model.SetChangeHandler([this] { MirrorEvolutionPage(); });
    MirrorEvolutionPage();
    connect(page->ButtonEvolGen, &QPushButton::clicked, this, [] { g_EvolTab.StepGeneration(); });
    connect(page->ButtonEvolRun, &QPushButton::clicked, this, [] { g_EvolTab.StepRun(); });
    connect(page->ButtonEvolStart, &QPushButton::clicked, this, [] { g_EvolTab.Start(); });
    connect(page->ButtonEvolHalt, &QPushButton::clicked, this, [] { g_EvolTab.Halt(); });
    connect(TimerEvolve, &QTimer::timeout, this, [this] {
        // Slow motion makes one generation per tick, accelerated or not.
        Zeitlupe->isChecked() ? g_EvolTab.Tick() : g_EvolTab.TimerTick();
    });
    CExperimentObserver observer;
    observer.m_OnDocuFailures = [this](const std::vector<CDocuFailure>& failed) {
        ShowErrorBox(
            this, FailureText(TrQ("Diese Dokumentationsdateien konnten nicht geschrieben werden:"),
                              failed));
    };
    g_EvolTab.AddObserver(std::move(observer));
}

void TForm1::MirrorEvolutionPage() {
    const CEvolPage& model = g_EvolTab.Page();
    TabSheetEvolution->Mirror(model);
    if (model.TimerEnabled() && !TimerEvolve->isActive())
        TimerEvolve->start();
    else if (!model.TimerEnabled() && TimerEvolve->isActive())
        TimerEvolve->stop();
}

void TForm1::BindGenomePage() {
    TTabSheetGenome* page = TabSheetGenome;
    for (int n = 1; n <= TTabSheetGenome::CELLS; ++n) {
        connect(page->ImaGen[n - 1], &TImage::Click, this, [n] { g_GenTab.CycleTurn(n); });
        connect(page->LabelGen[n - 1], &TClickLabel::Click, this,
                [n] { g_GenTab.CycleNextState(n); });
    }
    page->Panel1->SetKeyHandler([](EPageKey key) { return g_GenTab.GridKey(key); });
    page->SetKeyHandler([](EPageKey key) { return g_GenTab.PageKey(key); });
    g_GenTab.SetChangeHandler([this, page] {
        page->Mirror(g_GenTab.Page(),
                     {&ImageStraight->Canvas(), &ImageTurnLeft->Canvas(), &ImageBackup->Canvas(),
                      &ImageTurnRight->Canvas()},
                     ImageNone->Canvas());
    });
    connect(page->ScrollBarGenStates, &QScrollBar::valueChanged, this,
            [](int position) { g_GenTab.SetTopState(position); });
    connect(page->SpinEditGenStates, &QSpinBox::valueChanged, this,
            [](int value) { g_GenTab.ChangeNumStates(value); });
    connect(page->ButtonGenZero, &QPushButton::clicked, this, [] { g_GenTab.ZeroAllRules(); });
    connect(page->ButtonGenRandom, &QPushButton::clicked, this, [] { g_GenTab.RandomRules(); });
}

void TForm1::BindTestPage() {
    TTabSheetTest* page = TabSheetTest;
    connect(page->ButtonTestBack, &QPushButton::clicked, this, [] { g_Test.Back(); });
    connect(page->ButtonTestStep, &QPushButton::clicked, this, [] { g_Test.PressStep(); });
    connect(page->ButtonTestRun, &QPushButton::clicked, this, [] { g_Test.PressRun(); });
}

void TForm1::BindSelfPage() {
    TTabSheetSelf* page = TabSheetSelf;
    const std::array<QPushButton*, 4> arrows = {page->SelfStraight, page->SelfLeft,
                                                page->SelfBackup, page->SelfRight};
    for (int turn = 0; turn < 4; ++turn)
        connect(arrows[turn], &QPushButton::clicked, this, [turn] { g_Self.Move(turn); });
    connect(page->ButtonSelfZurueck, &QPushButton::clicked, this, [] { g_Self.Reset(); });
    page->SetKeyHandler([](EPageKey key) { return g_Self.Key(key); });
    g_Self.SetChangeHandler([this, page] {
        const CSelfPage& model = g_Self.Page();
        page->Mirror(model, HeadingPicture(model.m_Heading, "Self"), View[model.m_View]->Canvas());
    });
    connect(page->CheckBoxSelfFieldVisible, &QCheckBox::clicked, this,
            &TForm1::CheckBoxSelfFieldVisibleClick);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    const CFocusReturn back(this);
    if (!MayEnd()) {
        event->ignore();
        return;
    }
    event->accept();
    EndProcess();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (watched == TabSheetTrail)
            TabSheetTrailShow();
        else if (watched == TabSheetParameter)
            g_ParamTab.Refresh();
        else if (watched == TabSheetEvolution)
            g_EvolTab.Show();
        else if (watched == TabSheetGenome)
            g_GenTab.Show();
        else if (watched == TabSheetTest)
            TabSheetTestShow();
        else if (watched == TabSheetSelf)
            TabSheetSelfShow();
        if (const int index = PageControl1->indexOf(qobject_cast<QWidget*>(watched)); index >= 0)
            g_Test.PageShown(static_cast<EPage>(index));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormShow() {
    Datei1->menuAction()->setEnabled(true);
}

void TForm1::TabSheetTrailShow() {
    g_TrailTab.Show(&TabSheetTrail->ImageTrail->Canvas());
}

// The experiment ends when another page becomes the current one.
void TForm1::PageControl1Change() {
    if (m_PreviousPage == TabSheetEvolution)
        TabSheetEvolutionExit();
    m_PreviousPage = PageControl1->currentWidget();
    EnablePopulationActions();
}

void TForm1::EnablePopulationActions() {
    const bool evolution = IsActivePage(TabSheetEvolution);
    for (QAction* action : {Populationspeichern1, Populationfortsetzen1, Populationstart1})
        if (action)
            action->setEnabled(evolution);
}

void TForm1::TabSheetEvolutionExit() {
    g_EvolTab.Leave();
}

void TForm1::TabSheetTestShow() {
    g_Trail.AttachCanvas(&TabSheetTest->ImageTest->Canvas());
}

void TForm1::TabSheetSelfShow() {
    g_Self.Show(&TabSheetSelf->ImageSelber->Canvas());
}

void TForm1::CheckBoxSelfFieldVisibleClick() {
    TabSheetSelf->ImageSelber->setVisible(TabSheetSelf->CheckBoxSelfFieldVisible->isChecked());
}

bool TForm1::Loaded(const CFileOutcome& outcome) {
    if (outcome.m_Result == EFileResult::Failed)
        ShowErrorBox(
            this, QString::fromStdString(NotReadText(DisplayName(outcome.m_FileName).toStdString(),
                                                     outcome.m_Error.Describe())));
    return outcome.m_Result == EFileResult::Done;
}

bool TForm1::Saved(const CFileOutcome& outcome) {
    if (outcome.m_Result == EFileResult::Failed)
        ShowErrorBox(this, TrQ("Die Datei %1 konnte nicht gespeichert werden: %2")
                               .arg(DisplayName(outcome.m_FileName),
                                    QString::fromStdString(outcome.m_Error.Describe())));
    return outcome.m_Result == EFileResult::Done;
}

bool TForm1::IsActivePage(const QWidget* page) const {
    return PageControl1->currentWidget() == page;
}

void TForm1::RefreshAfterTrailLoad() {
    if (IsActivePage(TabSheetTrail)) {
        g_Trail.Redraw();
        g_TrailTab.Reset();
    } else if (IsActivePage(TabSheetEvolution)) {
        g_EvolTab.Show();
    } else if (IsActivePage(TabSheetTest)) {
        g_Trail.Redraw();
        g_Test.Reset();
    } else if (IsActivePage(TabSheetSelf)) {
        g_Trail.Redraw();
        g_Self.Reset();
    }
}

void TForm1::Parcours1Click() {
    if (!MayDiscard(g_Trail.m_File))
        return;
    if (Loaded(g_Trail.LoadFromFile(OpenFileDialog)))
        RefreshAfterTrailLoad();
}

void TForm1::Parcoursspeichern1Click() {
    Saved(g_Trail.SaveToFile(SaveFileDialog));
}

void TForm1::Genomffnen1Click() {
    if (!MayDiscard(g_Gen.m_File) || !Loaded(g_Gen.LoadFromFile(OpenFileDialog)))
        return;
    if (IsActivePage(TabSheetGenome))
        g_GenTab.Show();
    else if (IsActivePage(TabSheetEvolution))
        g_EvolTab.Show(); // the running experiment would overwrite the loaded genome
    else
        RefreshWalkPage();
}

void TForm1::Genomspeichern1Click() {
    Saved(g_Gen.SaveToFile(SaveFileDialog));
}

void TForm1::Parameterffnen1Click() {
    if (!MayDiscard(g_Param.m_File) || !Loaded(g_Param.LoadFromFile(OpenFileDialog)))
        return;
    ApplyNumberOfStates(g_Param, g_Gen);
    if (IsActivePage(TabSheetParameter))
        g_ParamTab.Refresh();
    else if (IsActivePage(TabSheetEvolution))
        g_EvolTab.Show();
    else if (IsActivePage(TabSheetGenome))
        g_GenTab.Refresh(); // the file's number of states
    else
        RefreshWalkPage(); // states beyond the new number are gone
}

void TForm1::Parameterspeichern1Click() {
    const CFileOutcome outcome = g_Param.SaveToFile(SaveFileDialog);
    if (!Saved(outcome))
        return;
    // The next experiments document beside the saved parameters.
    g_DocuDir = DocuDirOfFile(outcome.m_FileName);
    if (IsActivePage(TabSheetParameter))
        g_ParamTab.Refresh();
}

void TForm1::Populationspeichern1Click() {
    Saved(g_EvolTab.SavePopulation(SaveFileDialog));
}

void TForm1::Populationfortsetzen1Click() {
    if (MayDiscard(g_EvolTab.PopulationFile(), &TForm1::Populationspeichern1Click))
        Loaded(g_EvolTab.ContinuePopulation(OpenFileDialog));
}

void TForm1::Populationstart1Click() {
    if (MayDiscard(g_EvolTab.PopulationFile(), &TForm1::Populationspeichern1Click))
        Loaded(g_EvolTab.StartFromPopulation(OpenFileDialog));
}

void TForm1::Regelbenutzungmarkieren1Click() {
    g_MarkRuleUsage = !g_MarkRuleUsage;
    Regelbenutzungmarkieren1->setChecked(g_MarkRuleUsage);
}

void TForm1::Evolutionbeschleunigen1Click() {
    g_EvolTab.ToggleAccelerate();
    Evolutionbeschleunigen1->setChecked(g_AccelerateEvolution);
}

void TForm1::ZeitlupeClick() {
    TimerEvolve->setInterval(Zeitlupe->isChecked() ? SLOW_MOTION_INTERVAL : 5);
}

void TForm1::InvertMarksClick() {
    g_TrailTab.Invert();
    RefreshWalkPage();
}

void TForm1::Auswertung1Click() {
    ShowLabWindow(FormEvaluation);
}

void TForm1::GroesseClick(int percent) {
    StoreSizePercent(percent);
    ShowInfoBox(this, TrQ("Die neue Größe gilt ab dem nächsten Start."));
}

void TForm1::ButtonClearTrailClick() {
    const CFocusReturn back(this);
    if (MayDiscard(g_Trail.m_File))
        g_TrailTab.ClearTrail();
}

void TForm1::Ende1Click() {
    if (MayEnd())
        EndProcess();
}

bool TForm1::MayDiscard(const CElFile& slot, void (TForm1::*save)()) {
    if (!slot.IsModified())
        return true;
    switch (AskDiscard(this, QString::fromStdString(DiscardQuestion(slot)), save != nullptr)) {
    case EAnswer::Proceed:
        return true;
    case EAnswer::Save:
        (this->*save)();
        return !slot.IsModified(); // a cancelled or failed save keeps the changes
    case EAnswer::Cancel:
        break;
    }
    return false;
}

bool TForm1::MayEnd() {
    return MayDiscard(g_Trail.m_File, &TForm1::Parcoursspeichern1Click) &&
           MayDiscard(g_Param.m_File, &TForm1::Parameterspeichern1Click) &&
           MayDiscard(g_Gen.m_File, &TForm1::Genomspeichern1Click);
}

void TForm1::RefreshWalkPage() {
    if (IsActivePage(TabSheetTest))
        g_Test.Refresh();
    else if (IsActivePage(TabSheetSelf))
        g_Self.Refresh();
}

CWindows::CWindows() = default;
CWindows::CWindows(CWindows&&) noexcept = default;
CWindows& CWindows::operator=(CWindows&&) noexcept = default;
CWindows::~CWindows() = default;

namespace {
void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
} // namespace

CWindows StartWindows(QApplication& app) {
    app.setApplicationName(QStringLiteral("Zorbel"));
    ChooseWindowDocuDir(QDir::homePath().toStdString());
    CWindows windows;
    windows.m_Splash = std::make_unique<TForm2>();
    windows.m_Main = std::make_unique<TForm1>();
    windows.m_Credits = std::make_unique<TForm3>();
    windows.m_Main->adjustSize();
    for (QWidget* window : {static_cast<QWidget*>(windows.m_Splash.get()),
                            static_cast<QWidget*>(windows.m_Main.get())})
        CentreOnScreen(window);
    windows.m_Splash->show();
    return windows;
}
