// "Studie öffnen" against zorbel-cli: a folder merged from shards shows the
// table sweep prints for the whole study, and "Auswertung" hands on a setting's runs.
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "StudyCli.h"
#include "UiFixture.h"
#include "ui/StudyOpenWindow.h"
#include "ui/StudyView.h"

class StudyOpenWindowTest : public CUiTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aMergedFolderShowsTheTableSweepPrints();
    void everyControlHasAName();

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void StudyOpenWindowTest::init() {
    CUiTest::init();
    m_Dir = std::make_unique<QTemporaryDir>();
}

void StudyOpenWindowTest::cleanup() {
    CUiTest::cleanup();
    m_Dir.reset();
}

void StudyOpenWindowTest::aMergedFolderShowsTheTableSweepPrints() {
    const QString whole = m_Dir->filePath(QStringLiteral("whole"));
    const CCliRun sweep = RunCli(SweepArguments(whole));
    QCOMPARE(sweep.m_nStatus, 0);
    QStringList shards;
    for (const char* shard : {"1/2", "2/2"}) {
        shards << m_Dir->filePath(QStringLiteral("shard-") + QString(shard).left(1));
        QCOMPARE(RunCli(SweepArguments(shards.back()) + QStringList{"--shard", shard}).m_nStatus,
                 0);
    }
    const QString merged = m_Dir->filePath(QStringLiteral("merged"));
    QCOMPARE(RunCli(QStringList{"merge"} + shards + QStringList{"--out", merged}).m_nStatus, 0);

    CScriptedDialog folders;
    folders.Install(Form1->FormStudyOpen->FolderDialog);
    folders.Answer(merged.toStdString());
    Form1->Studieoeffnen1->trigger();
    const QTableWidget& table = *Form1->FormStudyOpen->View->Table;
    // The table is sweep's first lines, up to the note on the marked efforts;
    // its columns two blanks apart.
    const QStringList lines = sweep.m_Out.split(QLatin1Char('\n'));
    int end = 1;
    while (!lines[end].isEmpty() && !lines[end].startsWith(QLatin1Char('*')))
        ++end;
    const int rows = end - 1;
    QCOMPARE(Form1->FormStudyOpen->View->LabelFewRuns->text(), lines[end]);
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(rows, 4);
    const QRegularExpression gap(QStringLiteral(" {2,}"));
    for (int row = -1; row < rows; ++row) {
        const QStringList cells = lines[row + 1].trimmed().split(gap);
        QCOMPARE(cells.size(), table.columnCount());
        for (int column = 0; column < table.columnCount(); ++column)
            QCOMPARE(row < 0 ? table.horizontalHeaderItem(column)->text()
                             : table.item(row, column)->text(),
                     cells[column]);
    }
    QVERIFY(Form1->FormStudyOpen->View->Picture->isVisibleTo(Form1->FormStudyOpen));

    // Auswertung hands on the chosen setting's runs.
    QString title;
    int runs = 0;
    QObject::connect(Form1->FormStudyOpen->View, &TStudyView::EvaluationWanted,
                     [&](const CRunTable& table, const QString& name) {
                         title = name;
                         runs = static_cast<int>(table.m_Runs.size());
                     });
    Form1->FormStudyOpen->View->Table->selectRow(2);
    QTest::mouseClick(Form1->FormStudyOpen->View->ButtonEvaluation, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("mutation=8,population=20"));
    QCOMPARE(runs, 12);
}

void StudyOpenWindowTest::everyControlHasAName() {
    const TFormStudyOpen& open = *Form1->FormStudyOpen;
    const std::pair<QWidget*, const char*> controls[] = {
        {open.EditFolder, "Ordner"},
        {open.ButtonOpen, "Öffnen…"},
        {open.View->Table, "Ergebnisse"},
        {open.View->ButtonEvaluation, "Auswertung"}};
    for (const auto& [control, name] : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

ZORBEL_UI_TEST_MAIN(StudyOpenWindowTest)
#include "StudyOpenWindowTest.moc"
