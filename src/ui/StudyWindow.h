#pragma once
#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "lab/run/StudyRunner.h"
#include "platform/FileDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TStudyView;

// "Studie": a study of the current trail and parameter set over one or two
// varied parameters and a range of seeds, run on the lab's threads beside the
// main window, paused, resumed and stopped there; its folder is what
// zorbel-cli sweep writes for the same files.
class TFormStudy : public QWidget {
    Q_OBJECT
public:
    explicit TFormStudy(QWidget* parent = nullptr);
    ~TFormStudy() override;

    QLabel* LabelBase;
    QComboBox* ComboParameter;
    QLineEdit* EditValues;
    QLabel* LabelValuesReason;
    QComboBox* ComboSecondParameter;
    QLineEdit* EditSecondValues;
    QLabel* LabelSecondValuesReason;
    QSpinBox* SpinFirstSeed;
    QSpinBox* SpinLastSeed;
    QSpinBox* SpinJobs;
    QLineEdit* EditFolder;
    QPushButton* ButtonChooseFolder;
    QPushButton* ButtonStart;
    QPushButton* ButtonPause;
    QPushButton* ButtonAbort;
    QLabel* LabelMessage;
    QProgressBar* Progress;
    QLabel* LabelTimes;
    TStudyView* View;
    CFileDialog FolderDialog;

    // The study running now, none before Start and once it is over.
    const CStudyRunner* Runner() const { return m_pRunner.get(); }
    // A document's status panel changed: the base line names the trail and
    // parameters loaded now, and a finished study's outcome goes.
    void DocumentShown(int panel);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowBase();
    // Empties the table, message and progress of a study that is over.
    void ClearOutcome();
    void CheckValues(QComboBox* parameter, QLineEdit* edit, QLabel* reason);
    // The varied parameters as the controls set them; none after naming what is wrong.
    std::optional<std::vector<CVaried>> Varied();
    // The study the controls set up: the open files, or the unsaved ones first
    // saved into the folder; none after naming what stops it. Results of other
    // inputs there are replaced when replace is set or the user says so.
    std::optional<CStudyRequest> Request(const std::vector<CVaried>& varied, bool replace);
    // The file the study runs, saved into its folder first where the document
    // has no file of its own or unsaved changes; a file of that name with
    // other bytes (what: the input it holds) is replaced only when replace is
    // set or the user says so, which sets it. None after naming why not.
    std::optional<std::string> StudyFile(const CElFile& file, const std::string& folder,
                                         const char* name, const char* what,
                                         const std::string& bytes, bool& replace);
    // Asks whether to replace them; no after naming them and removing the
    // files this start saved into the folder.
    bool AskToReplace(const CForeignResults& foreign);
    void Start();
    void StartStudy(bool replace);
    void PauseOrResume();
    void Abort();
    void Poll();
    void ShowProgress();
    void Finish();
    void ShowRunning(bool running);

    std::unique_ptr<CStudyRunner> m_pRunner;
    QTimer* m_pPoll;
    // How long, in ms, the study ran before its latest pause.
    qint64 m_nRanBeforePause = 0;
    QElapsedTimer m_Clock;
    std::size_t m_nShown = 0;
    // The files this start saved into the folder where there were none.
    std::vector<std::string> m_Made;
};
