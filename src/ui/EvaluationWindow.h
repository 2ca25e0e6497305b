#pragma once
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "lab/figures/RunTable.h"

class CExperiment;
class CExperimentRecorder;
class CFileDialog;
class CWindowInputs;
struct COutputFile;
class QLabel;
class QPushButton;
class QSvgWidget;
class QTableWidget;

// "Auswertung", a window of its own: the figures over the runs of an
// experiment and its effort curves, as zorbel-cli gives them, and
// "Speichern…" of the files it writes for them.
class TFormEvaluation : public QWidget {
    Q_OBJECT
public:
    // folderDialog chooses where "Speichern…" writes.
    explicit TFormEvaluation(CFileDialog& folderDialog, QWidget* parent = nullptr);
    ~TFormEvaluation() override;

    // Records every experiment the Evolution page sets up from now on and
    // shows it, live; "Speichern…" writes result.json, effort.svg and
    // effort.csv, as zorbel-cli evolve --json and a sweep of its one seed do,
    // once the experiment is over.
    void FollowEvolutionPage();
    // A finished run table instead, under the title; "Speichern…" writes
    // effort.svg and effort.csv. A window that follows the Evolution page
    // shows its next experiment again.
    void ShowRuns(const CRunTable& table, const QString& title);
    // The runs the figures are over: the ones that have ended.
    CRunTable Runs() const;
    // A figure's text as the window shows it, "–" where there is none.
    QString Figure(std::string_view name) const;

    QLabel* LabelSource;
    QLabel* LabelFigures;
    QTableWidget* TableFigures;
    QLabel* LabelFewRuns;
    QSvgWidget* ImageEffort;
    QPushButton* ButtonSave;
    QPushButton* ButtonClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StartExperiment(CExperiment* experiment);
    void Refresh();
    // What "Speichern…" writes, named within the folder.
    std::vector<COutputFile> Outputs() const;
    void ButtonSaveClick();

    CFileDialog& m_FolderDialog;
    // Shared with the experiment's observers, so that it records as long as
    // the experiment runs, whatever this window does.
    std::shared_ptr<const CExperimentRecorder> m_pRecorder;
    std::unique_ptr<CWindowInputs> m_pInputs;
    // The table of ShowRuns, or of an experiment that could not run.
    CRunTable m_Table;
    bool m_bOver = false;
};
