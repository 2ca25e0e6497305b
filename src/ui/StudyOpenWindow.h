#pragma once
#include <QWidget>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/FileDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TStudyView;
struct CShardsRead;

// "Studie öffnen": the results of a study or sweep folder, made by the
// window, by zorbel-cli sweep or merged from shards. The folder is read off
// the window's thread, so that a large or hostile folder leaves the window
// answering, and "Abbrechen" gives up the reading.
class TFormStudyOpen : public QWidget {
    Q_OBJECT
public:
    explicit TFormStudyOpen(QWidget* parent = nullptr);
    ~TFormStudyOpen() override;

    // Asks for a folder and shows it.
    void ChooseFolder();
    // Starts reading the folder, giving up a reading still going; shows its
    // summary, or names what stops it, once read.
    void ShowFolder(const std::string& folder);
    // Gives up the reading going, which then shows nothing.
    void CancelReading();

    QLineEdit* EditFolder;
    QPushButton* ButtonOpen;
    QPushButton* ButtonCancel;
    QLabel* LabelMessage;
    TStudyView* View;
    CFileDialog FolderDialog;
    // Runs a reading: on a thread of its own, or where a test runs it.
    std::function<void(std::function<void()>)> RunReading;

private:
    void ShowRead(int reading, const CShardsRead& read);

    std::stop_source m_Stop;
    std::jthread m_Reader;
    // The reading whose result is shown; a result of an earlier one is not.
    int m_nReading = 0;
};
