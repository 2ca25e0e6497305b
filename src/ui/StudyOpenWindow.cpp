#include "ui/StudyOpenWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lab/files/ShardMerge.h"
#include "ui/StudyView.h"
#include "ui/widgets/FailureText.h"
#include "ui/widgets/QtFileDialog.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

TFormStudyOpen::TFormStudyOpen(QWidget* parent) : QWidget(parent, Qt::Window) {
    PresentAsWindow(this);
    setWindowTitle(TrQ("Studie öffnen"));
    auto* grid = new QGridLayout(this);
    EditFolder = new QLineEdit;
    EditFolder->setReadOnly(true);
    auto* label = new QLabel(TrQ("&Ordner"));
    label->setBuddy(EditFolder);
    ButtonOpen = new QPushButton(TrQ("Ö&ffnen…"));
    LabelMessage = new QLabel;
    LabelMessage->setTextFormat(Qt::PlainText);
    LabelMessage->setWordWrap(true);
    View = new TStudyView;
    grid->addWidget(label, 0, 0);
    grid->addWidget(EditFolder, 0, 1);
    grid->addWidget(ButtonOpen, 0, 2);
    grid->addWidget(LabelMessage, 1, 0, 1, 3);
    grid->addWidget(View, 2, 0, 1, 3);
    InstallQtFileDialog(FolderDialog, EFileDialogKind::Folder, this);
    connect(ButtonOpen, &QPushButton::clicked, this, &TFormStudyOpen::ChooseFolder);
}

void TFormStudyOpen::ChooseFolder() {
    FolderDialog.InitialDir = EditFolder->text().toStdString();
    if (FolderDialog.Execute())
        ShowFolder(FolderDialog.FileName);
}

void TFormStudyOpen::ShowFolder(const std::string& folder) {
    EditFolder->setText(QString::fromStdString(folder));
    const CShardsRead read = ReadShards({folder});
    if (read.m_Rejection) {
        LabelMessage->setText(RejectionText(*read.m_Rejection));
        View->Show({});
        return;
    }
    LabelMessage->clear();
    View->Show(read.m_Shards.front().m_Summary);
}
