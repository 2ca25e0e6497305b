// The page "Parameter": the checks at every keystroke, the cross checks, the
// states box, the radio group, the documentation list, the standard values and
// the refresh after a parameter file.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "UiFixture.h"
#include "core/Gen.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "ui/GenSheet.h"
#include "ui/ParamSheet.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/SpinEdit.h"

namespace {
const QColor GREY(128, 128, 128);
const QColor RED(255, 0, 0);

TTabSheetParameter& Page() {
    return *Form1->TabSheetParameter;
}

QColor BoxColour(const QLineEdit* box) {
    return box->palette().color(QPalette::Base);
}

void ShowPage() {
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetParameter);
}

// The record's members in the rows' order.
std::int32_t& Member(int row) {
    std::int32_t* members[] = {&g_Param.numberEvolRuns,  &g_Param.maxNumberGenerations,
                               &g_Param.numberAntStates, &g_Param.populationSize,
                               &g_Param.numberParents,   &g_Param.mutationRatePercent,
                               &g_Param.randomSeed};
    return *members[row];
}
} // namespace

class ParamTabTest : public CUiTest {
    Q_OBJECT
private slots:
    void firstShowingRunsAllSevenChecks();
    void typingChecksEveryKeystroke_data();
    void typingChecksEveryKeystroke();
    void emptyBoxChangesNothing();
    void refusedEntriesSayWhy_data();
    void refusedEntriesSayWhy();
    void crossChecksUseTheStoredValues();
    void startGenomeAndDocumentation();
    void standardValues();
    void parameterFileRefreshesTheShownPage();
    void refreshShowsARedBoxGreyWhenItsTextStays_data();
    void refreshShowsARedBoxGreyWhenItsTextStays();
    void parameterFileGivesTheGenomeItsStatesOnEveryPage_data();
    void parameterFileGivesTheGenomeItsStatesOnEveryPage();

private:
    bool Modified(int panel) const { return m_Ui->Panel(panel).endsWith('*'); }
};

void ParamTabTest::firstShowingRunsAllSevenChecks() {
    QCOMPARE(Page().EditNumberEvolRuns->text(), QStringLiteral("0000"));
    QCOMPARE(Page().RadioGroupStartGenome->ItemIndex(), -1);
    g_Gen.SetNumStates(6); // a genome loaded before the first showing
    g_Gen.m_File.ShowStatus(false);
    ShowPage();
    const QStringList expected = {"1", "200", "4", "200", "20", "8", "7"};
    for (int row = 0; row < 7; ++row) {
        QCOMPARE(Page().Boxes()[row]->text(), expected[row]);
        QCOMPARE(BoxColour(Page().Boxes()[row]), GREY);
        QCOMPARE(Page().Boxes()[row]->maxLength(), 4);
    }
    QCOMPARE(g_Gen.GetNumStates(), 4);
    QCOMPARE(m_Ui->Panel(2), QStringLiteral("Genom: *"));
    QVERIFY(!Modified(1));
    QCOMPARE(m_Ui->m_Beeps, 0);
    QVERIFY(Page().RadioGroupStartGenome->Item(1)->isChecked());
    QCOMPARE(Page().ComboBoxDocu->currentText(), QStringLiteral("Genome maximaler Fitness"));
}

// Each key's outcome: R a beep and a red box, G a grey box, - no check at all.
void ParamTabTest::typingChecksEveryKeystroke_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<int>("value");
    QTest::newRow("population 150 with 20 parents") << 3 << "150"
                                                    << "RRG" << 150;
    QTest::newRow("population below the parents") << 3 << "19"
                                                  << "RR" << 200;
    QTest::newRow("letters in the runs box") << 0 << "abc"
                                             << "RRR" << 1;
    QTest::newRow("letters after a number") << 1 << "5x"
                                            << "GR" << 5;
    QTest::newRow("a fifth character is not taken") << 1 << "12345"
                                                    << "GGGG-" << 1234;
    QTest::newRow("no runs") << 0 << "0"
                             << "R" << 1;
    QTest::newRow("parents may be 0") << 4 << "0"
                                      << "G" << 0;
    QTest::newRow("parents above the population") << 4 << "201"
                                                  << "GGR" << 20;
    QTest::newRow("states up to 32") << 2 << "33"
                                     << "GR" << 3;
    QTest::newRow("mutation up to 100") << 5 << "101"
                                        << "GGR" << 10;
    QTest::newRow("seed up to 9999") << 6 << "9999"
                                     << "GGGG" << 9999;
    QTest::newRow("no negative seed") << 6 << "-1"
                                      << "RR" << 7;
}

void ParamTabTest::typingChecksEveryKeystroke() {
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, outcomes);
    QFETCH(int, value);
    ShowPage();
    g_Param.m_File.ShowStatus(false);
    QLineEdit* box = Page().Boxes()[row];
    box->clear();
    box->setFocus();
    for (int k = 0; k < keys.size(); ++k) {
        const int beeps = m_Ui->m_Beeps;
        const QColor before = BoxColour(box);
        QTest::keyClick(box, keys[k].toLatin1());
        const QChar outcome = outcomes[k];
        QCOMPARE(m_Ui->m_Beeps - beeps, outcome == 'R' ? 1 : 0);
        QCOMPARE(BoxColour(box), outcome == 'R' ? RED : outcome == 'G' ? GREY : before);
    }
    QCOMPARE(Member(row), value);
    QCOMPARE(Modified(1), outcomes.contains('G'));
    if (row == 2)
        QCOMPARE(g_Gen.GetNumStates(), value);
}

void ParamTabTest::emptyBoxChangesNothing() {
    ShowPage();
    g_Param.m_File.ShowStatus(false);
    QLineEdit* runs = Page().EditNumberEvolRuns;
    QTest::keyClick(runs, 'x');
    QCOMPARE(BoxColour(runs), RED);
    runs->clear();
    QCOMPARE(BoxColour(runs), RED);
    // An emptied box is marked as well, without a beep.
    QLineEdit* seed = Page().EditRandomSeed;
    seed->clear();
    QCOMPARE(BoxColour(seed), RED);
    QCOMPARE(m_Ui->m_Beeps, 1);
    QCOMPARE(g_Param.numberEvolRuns, 1);
    QCOMPARE(g_Param.randomSeed, 7);
    QVERIFY(!Modified(1));
    // Shown again, the page writes the stored values back and checks them.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    ShowPage();
    QCOMPARE(runs->text(), QStringLiteral("1"));
    QCOMPARE(BoxColour(runs), GREY);
}

void ParamTabTest::refusedEntriesSayWhy_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QFile table(QStringLiteral(ZORBEL_FIXTURE_DIR "/parameter-entries.json"));
    QVERIFY(table.open(QIODevice::ReadOnly));
    for (const QJsonValue entry : QJsonDocument::fromJson(table.readAll())["entries"].toArray()) {
        const QString text = entry["text"].toString();
        // What is longer than the box holds cannot be typed here.
        if (text.size() <= 4)
            QTest::addRow("%d %s", entry["row"].toInt(), qPrintable(entry["case"].toString()))
                << entry["row"].toInt() << text << entry["reason"].toString();
    }
}

void ParamTabTest::refusedEntriesSayWhy() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    ShowPage();
    g_Param.m_File.ShowStatus(false);
    QLineEdit* box = Page().Boxes()[row];
    const std::int32_t kept = Member(row);
    // At once, as pasted: typed, its first keys may form a good number.
    box->setText(text);
    QCOMPARE(BoxColour(box), RED);
    QCOMPARE(box->accessibleDescription(), reason);
    QCOMPARE(Member(row), kept);
    QVERIFY(!Modified(1));
}

void ParamTabTest::crossChecksUseTheStoredValues() {
    ShowPage();
    // The population box shows a rejected 15, but 200 is stored: 150 parents pass.
    QLineEdit* population = Page().EditPopulationSize;
    population->clear();
    QTest::keyClicks(population, "15");
    QCOMPARE(BoxColour(population), RED);
    QLineEdit* parents = Page().EditNumberParents;
    parents->clear();
    QTest::keyClicks(parents, "150");
    QCOMPARE(BoxColour(parents), GREY);
    QCOMPARE(g_Param.numberParents, 150);
    // Now 150 parents are stored: a population of 149 is refused, 150 taken.
    population->clear();
    QTest::keyClicks(population, "149");
    QCOMPARE(g_Param.populationSize, 200);
    population->clear();
    QTest::keyClicks(population, "150");
    QCOMPARE(g_Param.populationSize, 150);
    QCOMPARE(BoxColour(population), GREY);
}

void ParamTabTest::startGenomeAndDocumentation() {
    ShowPage();
    g_Param.m_File.ShowStatus(false);
    // The chosen item again: no change, no mark.
    QTest::mouseClick(Page().RadioGroupStartGenome->Item(1), Qt::LeftButton);
    QVERIFY(!Modified(1));
    QTest::mouseClick(Page().RadioGroupStartGenome->Item(0), Qt::LeftButton);
    QCOMPARE(g_Param.startGenome, START_CURRENT);
    QVERIFY(Modified(1));

    g_Param.m_File.ShowStatus(false);
    QComboBox* docu = Page().ComboBoxDocu;
    docu->setFocus();
    QTest::keyClick(docu, Qt::Key_Down);
    QCOMPARE(g_Param.docuLevel, DOCU_STAGE_GENOMES);
    QVERIFY(Modified(1));
    // The user's choice marks the set even when it keeps the level, as
    // choosing the shown item from the open list does.
    g_Param.m_File.ShowStatus(false);
    emit docu->activated(docu->currentIndex());
    QCOMPARE(g_Param.docuLevel, DOCU_STAGE_GENOMES);
    QVERIFY(Modified(1));
    QTest::keyClick(docu, Qt::Key_Home);
    QCOMPARE(g_Param.docuLevel, DOCU_NONE);
}

void ParamTabTest::standardValues() {
    ShowPage();
    for (QLineEdit* box : Page().Boxes()) {
        box->clear();
        QTest::keyClicks(box, "1");
    }
    QTest::mouseClick(Page().RadioGroupStartGenome->Item(0), Qt::LeftButton);
    g_Param.docuLevel = DOCU_NONE;
    g_Param.m_File.ShowStatus(false);
    QTest::mouseClick(Page().ButtonParamStandard, Qt::LeftButton);
    QVERIFY(g_Param.Values() == CParameterValues{});
    const QStringList expected = {"1", "200", "4", "200", "20", "8", "7"};
    for (int row = 0; row < 7; ++row)
        QCOMPARE(Page().Boxes()[row]->text(), expected[row]);
    QVERIFY(Page().RadioGroupStartGenome->Item(1)->isChecked());
    QCOMPARE(Page().ComboBoxDocu->currentText(), QStringLiteral("Genome maximaler Fitness"));
    QVERIFY(Modified(1));
    QCOMPARE(g_Gen.GetNumStates(), 4);
}

void ParamTabTest::parameterFileRefreshesTheShownPage() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.par"));
    CParameterValues values;
    values.numberEvolRuns = 3;
    values.numberAntStates = 9;
    values.startGenome = START_CURRENT;
    values.docuLevel = DOCU_NONE;
    WriteFile(path, FormatParameterFile(values));
    ShowPage();
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Parameterffnen1->trigger();
    QCOMPARE(Page().EditNumberEvolRuns->text(), QStringLiteral("3"));
    QCOMPARE(Page().EditNumberAntStates->text(), QStringLiteral("9"));
    QCOMPARE(g_Gen.GetNumStates(), 9);
    QVERIFY(Page().RadioGroupStartGenome->Item(0)->isChecked());
    QCOMPARE(Page().ComboBoxDocu->currentText(), QStringLiteral("Keine"));
    QVERIFY(!Modified(1));
    // A save refreshes too: the emptied box shows the value again.
    Page().EditMutationRatePercent->clear();
    m_Ui->m_Save.Answer(dir.filePath(QStringLiteral("q.par")).toStdString());
    Form1->Parameterspeichern1->trigger();
    QCOMPARE(Page().EditMutationRatePercent->text(), QStringLiteral("8"));
    // On another page a load leaves the boxes alone until the page is shown.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    values.numberEvolRuns = 5;
    WriteFile(path, FormatParameterFile(values));
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Parameterffnen1->trigger();
    QCOMPARE(Page().EditNumberEvolRuns->text(), QStringLiteral("3"));
    ShowPage();
    QCOMPARE(Page().EditNumberEvolRuns->text(), QStringLiteral("5"));
}

// A box is left red with the very text that the load or the standard values
// then write into it.
void ParamTabTest::refreshShowsARedBoxGreyWhenItsTextStays_data() {
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<int>("redRow");
    QTest::addColumn<bool>("standardValues");
    // Rows and keys, in pairs: 160 parents refuse a population of 150.
    QTest::newRow("parameter file") << QStringList{"4", "160", "3", "150"} << 3 << false;
    // A population of 10 refuses 20 parents.
    QTest::newRow("Standardwerte setzen")
        << QStringList{"4", "5", "3", "10", "4", "20"} << 4 << true;
}

void ParamTabTest::refreshShowsARedBoxGreyWhenItsTextStays() {
    QFETCH(QStringList, typing);
    QFETCH(int, redRow);
    QFETCH(bool, standardValues);
    ShowPage();
    for (qsizetype k = 0; k + 1 < typing.size(); k += 2) {
        QLineEdit* box = Page().Boxes()[typing[k].toInt()];
        box->clear();
        QTest::keyClicks(box, typing[k + 1]);
    }
    QCOMPARE(BoxColour(Page().Boxes()[redRow]), RED);
    if (standardValues) {
        QTest::mouseClick(Page().ButtonParamStandard, Qt::LeftButton);
    } else {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.par"));
        CParameterValues values;
        values.populationSize = 150;
        WriteFile(path, FormatParameterFile(values));
        m_Ui->m_Open.Answer(path.toStdString());
        Form1->Parameterffnen1->trigger();
    }
    QCOMPARE(Page().Boxes()[redRow]->text(), QString::number(Member(redRow)));
    for (QLineEdit* box : Page().Boxes())
        QCOMPARE(BoxColour(box), GREY);
}

void ParamTabTest::parameterFileGivesTheGenomeItsStatesOnEveryPage_data() {
    QTest::addColumn<int>("page");
    const char* const captions[] = {"Parcours", "Parameter", "Evolution",
                                    "Test",     "Genom",     "Selber Ameise"};
    for (int page = 0; page < 6; ++page)
        QTest::newRow(captions[page]) << page;
}

void ParamTabTest::parameterFileGivesTheGenomeItsStatesOnEveryPage() {
    QFETCH(int, page);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.par"));
    CParameterValues values;
    values.numberAntStates = 8;
    WriteFile(path, FormatParameterFile(values));
    Form1->PageControl1->setCurrentIndex(page);
    g_Gen.m_File.ShowStatus(false);
    m_Ui->m_Open.Answer(path.toStdString());
    Form1->Parameterffnen1->trigger();
    QCOMPARE(g_Gen.GetNumStates(), 8);
    QVERIFY(Modified(2));
    QVERIFY(!Modified(1));
    if (Form1->PageControl1->currentWidget() == Form1->TabSheetGenome)
        QCOMPARE(Form1->TabSheetGenome->SpinEditGenStates->value(), 8);
}

ZORBEL_UI_TEST_MAIN(ParamTabTest)
#include "ParamTabTest.moc"
