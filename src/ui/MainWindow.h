#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "files/ReadError.h"
#include "platform/FileDialog.h"

class CElFile;
struct CRunTable;
class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class TImage;
class TStatusBar;
class TTabSheetEvolution;
class TTabSheetGenome;
class TTabSheetParameter;
class TTabSheetSelf;
class TTabSheetTest;
class TTabSheetTrail;
class TForm2;
class TFormEvaluation;
class TForm3;
class TFormStudy;
class TFormStudyOpen;

// The main window "Zorbel 2": menu, six pages, status bar, timers and the
// hidden pictures. Its handlers only forward to the page controllers.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QMenu* Datei1;
    QAction* Parcoursdateiffnen1;
    QAction* Parcoursspeichern1;
    QAction* N2;
    QAction* Genomffnen1;
    QAction* Genomspeichern1;
    QAction* N3;
    QAction* Parameterffnen1;
    QAction* Parameterspeichern1;
    QAction* N4;
    // The Evolution page's experiment as a population file; only on that page.
    QAction* Populationspeichern1 = nullptr;
    QAction* Populationfortsetzen1 = nullptr;
    QAction* Populationstart1 = nullptr;
    QAction* N5;
    QAction* Ende1;
    QMenu* Extras1;
    QAction* Regelbenutzungmarkieren1;
    QAction* Evolutionbeschleunigen1;
    QAction* Zeitlupe;
    QAction* InvertMarks;
    QMenu* Labor1;
    QAction* Auswertung1;
    QMenu* Groesse1;
    // 100 %, 150 % and 200 %, as SIZE_CHOICES lists them.
    std::array<QAction*, 3> Groessen;
    QAction* Studie1;
    QAction* Studieoeffnen1;
    // The lab's windows, beside this one and hidden until asked for.
    TFormStudy* FormStudy;
    TFormStudyOpen* FormStudyOpen;

    QTabWidget* PageControl1;
    TTabSheetTrail* TabSheetTrail;
    TTabSheetParameter* TabSheetParameter;
    TTabSheetEvolution* TabSheetEvolution;
    TTabSheetTest* TabSheetTest;
    TTabSheetGenome* TabSheetGenome;
    TTabSheetSelf* TabSheetSelf;
    TStatusBar* StatusBar1;
    CFileDialog OpenFileDialog;
    CFileDialog SaveFileDialog;
    // Chooses the folder a window of the lab writes into.
    CFileDialog FolderDialog;
    // "Auswertung", a window of its own that follows the Evolution page.
    TFormEvaluation* FormEvaluation;
    QTimer* TimerTest;
    QTimer* TimerEvolve;
    // "Zeitlupe": one generation per tick of this interval.
    static constexpr int SLOW_MOTION_INTERVAL = 250;

    std::array<TImage*, 8> View;
    TImage* ImageEast;
    TImage* ImageNorth;
    TImage* ImageWest;
    TImage* ImageSouth;
    TImage* ImageStraight;
    TImage* ImageTurnLeft;
    TImage* ImageBackup;
    TImage* ImageTurnRight;
    TImage* ImageNone;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildPages();
    void BuildPictureHolders(QWidget* client);
    void BindTrailPage();
    void BindParameterPage();
    void BindEvolutionPage();
    void BindGenomePage();
    void BindTestPage();
    void BindSelfPage();
    // The Evolution page and TimerEvolve follow the experiment's page.
    void MirrorEvolutionPage();
    void PageControl1Change();

    void FormShow();
    void TabSheetTrailShow();
    void TabSheetTestShow();
    void TabSheetSelfShow();
    void TabSheetEvolutionExit();
    void CheckBoxSelfFieldVisibleClick();
    void Parcours1Click();
    void Parcoursspeichern1Click();
    void Genomffnen1Click();
    void Genomspeichern1Click();
    void Parameterffnen1Click();
    void Parameterspeichern1Click();
    void Populationspeichern1Click();
    void Populationfortsetzen1Click();
    void Populationstart1Click();
    void EnablePopulationActions();
    void Regelbenutzungmarkieren1Click();
    void Evolutionbeschleunigen1Click();
    void ZeitlupeClick();
    void InvertMarksClick();
    void Auswertung1Click();
    void GroesseClick(int percent);
    void Studie1Click();
    void Studieoeffnen1Click();
    void ShowSettingEvaluation(const CRunTable& runs, const QString& title);
    void ButtonClearTrailClick();
    void Ende1Click();
    // True when no unsaved change is lost: there is none, or the user lets it
    // go, or saves it with `save` when that is offered.
    bool MayDiscard(const CElFile& slot, void (TForm1::*save)() = nullptr);
    // Every document, in the order of the status bar, offering to save it.
    bool MayEnd();
    // A walk page shows what its next step does on the trail and genome as they are now.
    void RefreshWalkPage();
    // What the active page shows of a freshly loaded trail.
    void RefreshAfterTrailLoad();
    bool Loaded(const CFileOutcome& outcome);
    bool Saved(const CFileOutcome& outcome);
    bool IsActivePage(const QWidget* page) const;

    // The page that was current before the latest change of page.
    QWidget* m_PreviousPage = nullptr;
};

extern TForm1* Form1;

// "Ende" and closing the main window: the process ends at once with status 0.
// A test replaces the ending; an empty one brings back the real one.
void EndProcess();
void SetProcessEnding(std::function<void()> ending);

struct CWindows {
    std::unique_ptr<TForm2> m_Splash;
    std::unique_ptr<TForm1> m_Main;
    std::unique_ptr<TForm3> m_Credits;
    CWindows();
    CWindows(CWindows&&) noexcept;
    CWindows& operator=(CWindows&&) noexcept;
    ~CWindows();
};

// Process start after the globals exist: the application's title, then the
// splash (shown, alone), the main window and the credits (both hidden).
CWindows StartWindows(QApplication& app);
