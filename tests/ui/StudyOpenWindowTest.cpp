// "Studie öffnen" against zorbel-cli: a folder merged from shards shows the
// table sweep prints for the whole study, and "Auswertung" hands on a setting's
// runs. The folder is read off the window's thread: a reading given up shows
// nothing, and a FIFO, a link to /dev/zero or a gigabyte in place of
// summary.json is refused by name without waiting.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <QAccessible>
#include <QCoreApplication>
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
    void aReadingGivenUpShowsNothing();
    void aHostileSummaryIsRefusedWithoutWaiting();
    void everyControlHasAName();

private:
    std::unique_ptr<QTemporaryDir> m_Dir;
    // The reading the window started last, held until the test runs it.
    std::function<void()> m_Held;
    void HoldReadings();
    // Runs the held reading on the test's thread and shows its result.
    void RunHeldReading();
};

void StudyOpenWindowTest::HoldReadings() {
    Form1->FormStudyOpen->RunReading = [this](std::function<void()> reading) {
        m_Held = std::move(reading);
    };
}

void StudyOpenWindowTest::RunHeldReading() {
    QVERIFY(m_Held);
    std::exchange(m_Held, nullptr)();
    QCoreApplication::sendPostedEvents();
}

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
    QTRY_COMPARE_WITH_TIMEOUT(table.rowCount(), 4, 60000);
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
    // Every row's Auswertung is that row's setting.
    for (int row = 0; row < table.rowCount(); ++row) {
        Form1->FormStudyOpen->View->Table->selectRow(row);
        QTest::mouseClick(Form1->FormStudyOpen->View->ButtonEvaluation, Qt::LeftButton);
        QCOMPARE(title, table.item(row, 0)->text());
    }

    // A folder that holds no study empties the table; nothing is left to evaluate.
    const QString empty = m_Dir->filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    folders.Answer(empty.toStdString());
    Form1->Studieoeffnen1->trigger();
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!Form1->FormStudyOpen->View->ButtonEvaluation->isEnabled());
    QVERIFY(!Form1->FormStudyOpen->LabelMessage->text().isEmpty());
}

void StudyOpenWindowTest::aReadingGivenUpShowsNothing() {
    const QString whole = m_Dir->filePath(QStringLiteral("whole"));
    QCOMPARE(RunCli(SweepArguments(whole)).m_nStatus, 0);
    TFormStudyOpen& open = *Form1->FormStudyOpen;
    HoldReadings();
    open.ShowFolder(whole.toStdString());
    QCOMPARE(open.LabelMessage->text(), QStringLiteral("Der Ordner wird gelesen …"));
    QVERIFY(open.ButtonCancel->isEnabled());
    QTest::mouseClick(open.ButtonCancel, Qt::LeftButton);
    QCOMPARE(open.LabelMessage->text(), QStringLiteral("Das Lesen des Ordners wurde abgebrochen."));
    QVERIFY(!open.ButtonCancel->isEnabled());
    RunHeldReading();
    QCOMPARE(open.LabelMessage->text(), QStringLiteral("Das Lesen des Ordners wurde abgebrochen."));
    QCOMPARE(open.View->Table->rowCount(), 0);
    // Read to its end, the same folder shows.
    open.ShowFolder(whole.toStdString());
    RunHeldReading();
    QCOMPARE(open.LabelMessage->text(), QString());
    QCOMPARE(open.View->Table->rowCount(), 4);
    QVERIFY(!open.ButtonCancel->isEnabled());
}

void StudyOpenWindowTest::aHostileSummaryIsRefusedWithoutWaiting() {
    const struct {
        const char* m_Folder;
        std::function<bool(const std::string&)> m_Make;
        const char* m_Reason;
    } cases[] = {
        {"fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
         "keine gewöhnliche Datei."},
        {"zero", [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; },
         "keine gewöhnliche Datei."},
        {"huge",
         [](const std::string& path) {
             std::ofstream(path).put(' ');
             std::error_code error;
             std::filesystem::resize_file(path, std::uintmax_t{1} << 30, error);
             return !error;
         },
         "größer als 512 MiB."},
    };
    TFormStudyOpen& open = *Form1->FormStudyOpen;
    CScriptedDialog folders;
    folders.Install(open.FolderDialog);
    HoldReadings();
    for (const auto& c : cases) {
        const QString folder = m_Dir->filePath(QString::fromUtf8(c.m_Folder));
        QVERIFY(QDir().mkpath(folder));
        const std::string summary = (folder + QStringLiteral("/summary.json")).toStdString();
        QVERIFY(c.m_Make(summary));
        folders.Answer(folder.toStdString());
        Form1->Studieoeffnen1->trigger();
        RunHeldReading();
        QCOMPARE(open.LabelMessage->text(), QString::fromStdString(summary + ": " + c.m_Reason));
        QCOMPARE(open.View->Table->rowCount(), 0);
    }
}

void StudyOpenWindowTest::everyControlHasAName() {
    const TFormStudyOpen& open = *Form1->FormStudyOpen;
    const std::pair<QWidget*, const char*> controls[] = {
        {open.EditFolder, "Ordner"},
        {open.ButtonOpen, "Öffnen…"},
        {open.ButtonCancel, "Abbrechen"},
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
