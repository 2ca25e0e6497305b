// The scripted lessons of tests/fixtures/lessons in the window: each one's
// saved files and shown texts go to a folder of its own under
// $ZORBEL_LESSONS_OUT, which web_lessons_test.py compares with the page's.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "model/EvolTab.h"
#include "ui/EvolSheet.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/RuleGrid.h"
#include "ui/SelfSheet.h"
#include "ui/TestSheet.h"
#include "ui/TrailField.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/UpDown.h"

namespace {
using nlohmann::json;

Qt::Key QtKey(const std::string& name) {
    static const std::map<std::string, Qt::Key> keys = {
        {"ArrowUp", Qt::Key_Up},       {"ArrowDown", Qt::Key_Down}, {"ArrowLeft", Qt::Key_Left},
        {"ArrowRight", Qt::Key_Right}, {" ", Qt::Key_Space},        {"Enter", Qt::Key_Return}};
    return keys.at(name);
}

QWidget* Tab(const std::string& name) {
    const std::map<std::string, QWidget*> tabs = {
        {"trail", Form1->TabSheetTrail},         {"parameters", Form1->TabSheetParameter},
        {"evolution", Form1->TabSheetEvolution}, {"test", Form1->TabSheetTest},
        {"genome", Form1->TabSheetGenome},       {"self", Form1->TabSheetSelf}};
    return tabs.at(name);
}

QString Joined(std::initializer_list<QString> texts) {
    return QStringList(texts).join(QStringLiteral(" | "));
}

QString Look(const std::string& page) {
    if (page == "trail") {
        const TTabSheetTrail& p = *Form1->TabSheetTrail;
        return Joined({p.HelpTrail->text(), p.LabelNumberStages->text(), p.EditCurrStage->text(),
                       p.EditMaxSteps->text(), p.ImageTrail->accessibleName()});
    }
    if (page == "self") {
        const TTabSheetSelf& p = *Form1->TabSheetSelf;
        return Joined({p.LabelSelfCurrStage->text(), p.LabelSelfStepsNow->text(),
                       p.LabelSelfMaxSteps->text()});
    }
    if (page == "genome") {
        const TTabSheetGenome& p = *Form1->TabSheetGenome;
        return Joined({p.Panel1->accessibleName(), p.LabelGenState[0]->text(),
                       p.LabelGenState[3]->text(), QString::number(p.SpinEditGenStates->value())});
    }
    const TTabSheetTest& p = *Form1->TabSheetTest;
    return Joined({p.LabelTestReached->text(), p.LabelTestRuleNumber->text(),
                   p.LabelTestNewDir->text(), p.LabelTestCurrState->text(),
                   p.LabelTestCurrStage->text(), p.LabelTestStepsNow->text(),
                   p.LabelTestMaxSteps->text()});
}

class LessonsTest : public CUiTest {
    Q_OBJECT
private slots:
    void lessons();

private:
    void Run(const json& step, const QDir& out, QStringList& shown);
};

void LessonsTest::Run(const json& step, const QDir& out, QStringList& shown) {
    const std::string what = step[0];
    if (what == "open") {
        m_Ui->m_Open.Answer(std::string(ZORBEL_EXAMPLES_DIR) + "/" + step[2].get<std::string>());
        const std::map<std::string, QAction*> actions = {{"trail", Form1->Parcoursdateiffnen1},
                                                         {"genome", Form1->Genomffnen1},
                                                         {"parameters", Form1->Parameterffnen1}};
        actions.at(step[1])->trigger();
    } else if (what == "save") {
        const std::map<std::string, std::pair<QAction*, const char*>> actions = {
            {"trail", {Form1->Parcoursspeichern1, "trail.trl"}},
            {"genome", {Form1->Genomspeichern1, "genome.gen"}},
            {"parameters", {Form1->Parameterspeichern1, "parameters.par"}}};
        const auto& [action, file] = actions.at(step[1]);
        m_Ui->m_Save.Answer(out.filePath(QString::fromLatin1(file)).toStdString());
        action->trigger();
    } else if (what == "tab") {
        Form1->PageControl1->setCurrentWidget(Tab(step[1]));
    } else if (what == "mode") {
        (step[1] == "stages" ? Form1->TabSheetTrail->RadioStage : Form1->TabSheetTrail->RadioMark)
            ->click();
    } else if (what == "cell") {
        const int cell = 10;
        MousePress(Form1->TabSheetTrail->ImageTrail, QPoint(step[2].get<int>() * cell + cell / 2,
                                                            step[1].get<int>() * cell + cell / 2));
    } else if (what == "updown") {
        TUpDown* control = step[1] == "stage" ? Form1->TabSheetTrail->StageUpDown
                                              : Form1->TabSheetTrail->MaxStepsUpDown;
        control->Press(step[2] == "up" ? TUpDown::btNext : TUpDown::btPrev);
    } else if (what == "key") {
        const std::map<std::string, QWidget*> targets = {
            {"trail", Form1->TabSheetTrail->ImageTrail},
            {"genome", Form1->TabSheetGenome->Panel1},
            {"self", Form1->TabSheetSelf->ButtonSelfZurueck}};
        QWidget* target = targets.at(step[1]);
        target->setFocus();
        QTest::keyClick(target, QtKey(step[2]));
    } else if (what == "turn" || what == "next") {
        const int n = step[1];
        if (what == "turn")
            QTest::mouseClick(Form1->TabSheetGenome->ImaGen[n - 1], Qt::LeftButton);
        else
            QTest::mouseClick(Form1->TabSheetGenome->LabelGen[n - 1], Qt::LeftButton);
    } else if (what == "states") {
        Form1->TabSheetGenome->SpinEditGenStates->setValue(step[1]);
    } else if (what == "step") {
        for (int i = 0; i < step[1].get<int>(); ++i)
            Form1->TabSheetTest->ButtonTestStep->click();
    } else if (what == "evolve") {
        Form1->TabSheetEvolution->ButtonEvolStart->click();
        QTRY_VERIFY_WITH_TIMEOUT(g_EvolTab.IsOver(), 60000);
    } else if (what == "look") {
        shown << QString::fromStdString(step[1].get<std::string>()) + ": " + Look(step[1]);
    } else {
        QFAIL(("no such step: " + what).c_str());
    }
}

void LessonsTest::lessons() {
    const QByteArray outRoot = qgetenv("ZORBEL_LESSONS_OUT");
    if (outRoot.isEmpty())
        QSKIP("web_lessons_test.py runs this with ZORBEL_LESSONS_OUT");
    std::ifstream table(ZORBEL_LESSONS);
    const json lessons = json::parse(table);
    for (std::size_t index = 0; index < lessons.size(); ++index) {
        if (index > 0) {
            cleanup();
            init();
        }
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        const QDir out(QString::fromUtf8(outRoot) + "/" + QString::number(index));
        QVERIFY(QDir().mkpath(out.path()));
        QStringList shown;
        for (const json& step : lessons[index]["steps"])
            Run(step, out, shown);
        QFile file(out.filePath(QStringLiteral("shown.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((shown.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}
} // namespace

QTEST_MAIN(LessonsTest)
#include "LessonsTest.moc"
