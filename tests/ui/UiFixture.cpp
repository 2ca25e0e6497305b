#include "UiFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "model/Globals.h"
#include "platform/Beep.h"
#include "ui/PageControllers.h"
#include "ui/SplashWindow.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusBarWidget.h"

void CScriptedDialog::Install(CFileDialog& dialog) {
    dialog.SetRunner([this](CFileDialog& seam) {
        m_Seen.push_back({seam.InitialDir, seam.Filter, seam.FileName, seam.DefaultExt});
        if (m_Answers.empty())
            return false;
        const std::optional<std::string> answer = m_Answers.front();
        m_Answers.pop_front();
        if (!answer)
            return false;
        seam.FileName = *answer;
        return true;
    });
}

CUiFixture::CUiFixture() {
    // The settings a window reads and writes are the tests' own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    ResetGlobals();
    ResetPageControllers();
    SetMessageSink([this](const QString& text) { m_Messages << text; });
    SetQuestionSink([this](const QString& text) {
        m_Questions << text;
        if (m_Answers.empty())
            return EAnswer::Proceed;
        const EAnswer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    });
    SetProcessEnding([this] { ++m_ProcessEnds; });
    SetBeepHandler([this] { ++m_Beeps; });
    m_Windows = StartWindows(*qApp);
    m_Open.Install(Form1->OpenFileDialog);
    m_Save.Install(Form1->SaveFileDialog);
    m_Folder.Install(Form1->FolderDialog);
}

CUiFixture::~CUiFixture() {
    SetMessageSink(nullptr);
    SetQuestionSink(nullptr);
    SetProcessEnding(nullptr);
    SetBeepHandler([] { QApplication::beep(); });
}

void CUiTest::init() {
    m_Ui = std::make_unique<CUiFixture>();
    m_Ui->Start();
}

void CUiTest::cleanup() {
    m_Ui.reset();
}

void CUiFixture::Start() {
    QTest::mouseClick(Form2->ButtonStart, Qt::LeftButton);
}

TTabSheetTrail& CUiFixture::TrailPage() const {
    return *Form1->TabSheetTrail;
}

QString CUiFixture::Panel(int panel) const {
    return Form1->StatusBar1->PanelText(panel);
}

void MousePress(QWidget* widget, QPoint at, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void TypeKeys(QWidget* target, const QString& keys) {
    for (const QChar key : keys) {
        switch (key.toLatin1()) {
        case 'l':
            QTest::keyClick(target, Qt::Key_Left);
            break;
        case 'r':
            QTest::keyClick(target, Qt::Key_Right);
            break;
        case 'u':
            QTest::keyClick(target, Qt::Key_Up);
            break;
        case 'd':
            QTest::keyClick(target, Qt::Key_Down);
            break;
        case ' ':
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case 'e':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        default:
            QFAIL("no such key in the script");
        }
    }
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QPair<QString, QByteArray>> Contents(const QString& path) {
    QList<QPair<QString, QByteArray>> files;
    for (const QString& name : QDir(path).entryList(QDir::Files, QDir::Name))
        files.append({name, ReadAll(QDir(path).filePath(name))});
    return files;
}
