#pragma once
#include <QWidget>
#include <string>

#include "platform/FileDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TStudyView;

// "Studie öffnen": the results of a study or sweep folder, made by the
// window, by zorbel-cli sweep or merged from shards.
class TFormStudyOpen : public QWidget {
    Q_OBJECT
public:
    explicit TFormStudyOpen(QWidget* parent = nullptr);

    // Asks for a folder and shows it.
    void ChooseFolder();
    // Shows the folder's summary, or names what stops it.
    void ShowFolder(const std::string& folder);

    QLineEdit* EditFolder;
    QPushButton* ButtonOpen;
    QLabel* LabelMessage;
    TStudyView* View;
    CFileDialog FolderDialog;
};
