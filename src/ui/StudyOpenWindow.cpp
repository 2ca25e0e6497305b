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
    ButtonCancel = new QPushButton(TrQ("Abbrechen"));
    ButtonCancel->setEnabled(false);
    LabelMessage = new QLabel;
    LabelMessage->setTextFormat(Qt::PlainText);
    LabelMessage->setWordWrap(true);
    View = new TStudyView;
    grid->addWidget(label, 0, 0);
    grid->addWidget(EditFolder, 0, 1);
    grid->addWidget(ButtonOpen, 0, 2);
    grid->addWidget(ButtonCancel, 0, 3);
    grid->addWidget(LabelMessage, 1, 0, 1, 4);
    grid->addWidget(View, 2, 0, 1, 4);
    InstallQtFileDialog(FolderDialog, EFileDialogKind::Folder, this);
    connect(ButtonOpen, &QPushButton::clicked, this, &TFormStudyOpen::ChooseFolder);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormStudyOpen::CancelReading);
    // A new reading's thread takes the place of the one before, which was
    // given up and ends at its next file.
    RunReading = [this](std::function<void()> reading) {
        m_Reader = std::jthread(std::move(reading));
    };
}

TFormStudyOpen::~TFormStudyOpen() {
    m_Stop.request_stop();
}

void TFormStudyOpen::ChooseFolder() {
    FolderDialog.InitialDir = EditFolder->text().toStdString();
    if (FolderDialog.Execute())
        ShowFolder(FolderDialog.FileName);
}

void TFormStudyOpen::ShowFolder(const std::string& folder) {
    m_Stop.request_stop();
    m_Stop = std::stop_source();
    const int reading = ++m_nReading;
    EditFolder->setText(QString::fromStdString(folder));
    LabelMessage->setText(TrQ("Der Ordner wird gelesen …"));
    View->Show({});
    ButtonCancel->setEnabled(true);
    RunReading([this, folder, reading, stop = m_Stop.get_token()] {
        CShardsRead read = ReadShards({folder}, stop);
        QMetaObject::invokeMethod(
            this, [this, reading, read = std::move(read)] { ShowRead(reading, read); },
            Qt::QueuedConnection);
    });
}

void TFormStudyOpen::CancelReading() {
    if (!ButtonCancel->isEnabled())
        return;
    m_Stop.request_stop();
    ++m_nReading;
    ButtonCancel->setEnabled(false);
    LabelMessage->setText(TrQ("Das Lesen des Ordners wurde abgebrochen."));
}

void TFormStudyOpen::ShowRead(int reading, const CShardsRead& read) {
    if (reading != m_nReading || read.m_bStopped)
        return;
    ButtonCancel->setEnabled(false);
    if (read.m_Rejection) {
        LabelMessage->setText(RejectionText(*read.m_Rejection));
        return;
    }
    LabelMessage->clear();
    View->Show(read.m_Shards.front().m_Summary);
}
