#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileDialog.h"
#include "ui/MainWindow.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/MessageBox.h"

class TTabSheetTrail;

// A file dialog that answers from a script and remembers what it was shown.
class CScriptedDialog {
public:
    void Install(CFileDialog& dialog);
    // The next run accepts this full name; without a script entry it cancels.
    void Answer(const std::string& fullName) { m_Answers.push_back(fullName); }
    void Cancel() { m_Answers.push_back(std::nullopt); }

    struct CSeen {
        std::string m_InitialDir, m_Filter, m_FileName, m_DefaultExt;
    };
    std::vector<CSeen> m_Seen;

private:
    std::deque<std::optional<std::string>> m_Answers;
};

// A fresh process for every test: fresh globals, the three windows, scripted
// dialogs, recorded messages and questions, counted beeps and a recorded
// process end. A question without a scripted answer is answered "Proceed".
class CUiFixture {
public:
    CUiFixture();
    ~CUiFixture();

    // "Start" on the splash.
    void Start();
    TTabSheetTrail& TrailPage() const;
    QString Panel(int panel) const;

    CWindows m_Windows;
    CScriptedDialog m_Open;
    CScriptedDialog m_Save;
    CScriptedDialog m_Folder;
    QStringList m_Messages;
    QStringList m_Questions;
    std::deque<EAnswer> m_Answers;
    int m_Beeps = 0;
    int m_ProcessEnds = 0;
};

// The base of the page tests: before each test a fresh process whose splash
// was left with "Start"; after it, the windows are gone.
class CUiTest : public QObject {
    Q_OBJECT
protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<CUiFixture> m_Ui;
};

// A mouse press at exactly this position (QTest takes (0, 0) for the centre).
void MousePress(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Key presses sent to `target`: 'l', 'r', 'u', 'd' the arrows, ' ' Space, 'e' Return.
void TypeKeys(QWidget* target, const QString& keys);

// Writes bytes to a file; the test fails when it cannot.
void WriteFile(const QString& path, const std::string& bytes);
// A file's bytes, none where it cannot be read.
QByteArray ReadAll(const QString& path);
// Name and bytes of every file in the directory, by name.
QList<QPair<QString, QByteArray>> Contents(const QString& path);

// The test programs run under the program's own application object.
#define ZORBEL_UI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        TApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
