// The "Datei" menu: status panels after load, edit and save; rejected loads,
// failed saves and cancelled dialogs; what the active page shows after a load.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "UiFixture.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Documentation.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "model/TrailTab.h"
#include "platform/Random.h"
#include "platform/StatusBar.h"
#include "ui/GenSheet.h"
#include "ui/TrailSheet.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusBarWidget.h"

namespace {
enum EKind { TRAIL, GENOME, PARAMETERS };

struct CKind {
    QAction* m_Open;
    QAction* m_Save;
    int m_Panel;
    QString m_Caption;
    bool m_ShowsDir;
    std::string m_Filter, m_Ext;
};

CKind Kind(int kind) {
    switch (kind) {
    case TRAIL:
        return {Form1->Parcoursdateiffnen1,
                Form1->Parcoursspeichern1,
                0,
                "Parcours: ",
                false,
                "Parcours-Dateien (*.trl)|*.TRL",
                "trl"};
    case GENOME:
        return {Form1->Genomffnen1,
                Form1->Genomspeichern1,
                2,
                "Genom: ",
                false,
                "Genom-Dateien (*.gen)|*.GEN",
                "gen"};
    default:
        return {Form1->Parameterffnen1,
                Form1->Parameterspeichern1,
                1,
                "Parameter: ",
                true,
                "Parameter-Dateien (*.par)|*.PAR",
                "par"};
    }
}

// Everything a load could touch, to compare before and after.
struct CSnapshot {
    CTrailDocument m_Trail = g_Trail.ToDocument();
    int m_StageIndex = g_Trail.CurrentStageIndex();
    std::string m_Gen = FormatGenFile(g_Gen.ToDocument());
    CParameterValues m_Param = g_Param.Values();
    std::vector<TColor> m_Field = Form1->TabSheetTrail->ImageTrail->Canvas().Pixels();
    QString m_Panels = Form1->StatusBar1->PanelText(0) + '|' + Form1->StatusBar1->PanelText(1) +
                       '|' + Form1->StatusBar1->PanelText(2);

    bool operator==(const CSnapshot& other) const {
        return std::memcmp(m_Trail.m_Marks, other.m_Trail.m_Marks, sizeof m_Trail.m_Marks) == 0 &&
               m_Trail.m_Stages == other.m_Trail.m_Stages && m_StageIndex == other.m_StageIndex &&
               m_Gen == other.m_Gen && m_Param == other.m_Param && m_Field == other.m_Field &&
               m_Panels == other.m_Panels;
    }
};

// An edit through the program's own operations.
void Edit(int kind) {
    if (kind == TRAIL)
        g_TrailTab.Click(15, 25);
    else if (kind == GENOME)
        g_Gen.SetNumStates(g_Gen.GetNumStates() + 1);
    else
        g_Param.m_File.ShowStatus(true);
}
} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void statusAfterSaveEditLoad_data();
    void statusAfterSaveEditLoad();
    void rejectedLoadChangesNothing_data();
    void rejectedLoadChangesNothing();
    void failedSaveKeepsTheModifiedSign();
    void parameterFilesMoveTheDocumentationAndSetTheStates();
    void failedSaveSaysWhatTheCommandLineSays_data();
    void failedSaveSaysWhatTheCommandLineSays();
    void cancelledDialogsDoNothing();
    void trailLoadOnTheTrailPageRedrawsAndResetsTheEditor();
    void trailLoadOnAnotherPageLeavesTheField();
    void fileNamesAreShownAsPlainText();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void anotherKindsExtensionGetsThisKindsAdded_data();
    void anotherKindsExtensionGetsThisKindsAdded();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void eachOpenDialogOffersItsOwnLastFile();
    void keysOpenSaveAndEndFromEveryPage();
    void theWindowTakesTheKeysBackAfterEveryDialog_data();
    void theWindowTakesTheKeysBackAfterEveryDialog();

private:
    QTemporaryDir m_Dir;
};

void FileMenuTest::statusAfterSaveEditLoad_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("trail") << int(TRAIL) << "lang.trl";
    QTest::newRow("genome") << int(GENOME) << "best.gen";
    QTest::newRow("parameters") << int(PARAMETERS) << "std.par";
}

void FileMenuTest::statusAfterSaveEditLoad() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    CUiFixture ui;
    ui.Start();
    const CKind k = Kind(kind);
    const std::string dir = QDir(m_Dir.path()).absolutePath().toStdString() + "/";
    const std::string full = dir + name.toStdString();
    const QString shown = k.m_Caption + (k.m_ShowsDir ? QString::fromStdString(full) : name);

    ui.m_Save.Answer(full);
    k.m_Save->trigger();
    QCOMPARE(ui.Panel(k.m_Panel), shown);
    QCOMPARE(ui.m_Save.m_Seen.back().m_DefaultExt, k.m_Ext);
    QCOMPARE(ui.m_Save.m_Seen.back().m_FileName, std::string());

    Edit(kind);
    QCOMPARE(ui.Panel(k.m_Panel), shown + '*');

    ui.m_Open.Answer(full);
    k.m_Open->trigger();
    QCOMPARE(ui.Panel(k.m_Panel), shown);
    QCOMPARE(ui.m_Open.m_Seen.back().m_Filter, k.m_Filter);
    QCOMPARE(ui.m_Open.m_Seen.back().m_InitialDir, dir);

    // The next save proposes the remembered name in the remembered directory.
    ui.m_Save.Cancel();
    k.m_Save->trigger();
    QCOMPARE(ui.m_Save.m_Seen.back().m_FileName, name.toStdString());
    QCOMPARE(ui.m_Save.m_Seen.back().m_InitialDir, dir);
    QVERIFY(ui.m_Messages.isEmpty());
}

void FileMenuTest::rejectedLoadChangesNothing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    std::string trail = "1\r\n";
    for (int row = 0; row < 32; ++row)
        trail += std::string(32, '*') + "\r\n";
    QTest::newRow("trail without its stage line")
        << int(TRAIL) << QByteArray::fromStdString(trail) << "Zeile 34: Datei endet vorzeitig.";
    QTest::newRow("trail count with a blank")
        << int(TRAIL) << QByteArray("3 \r\n") << "Zeile 1: keine gültige Zahl.";
    QTest::newRow("genome count") << int(GENOME) << QByteArray("x\r\n")
                                  << "Zeile 1: keine gültige Zahl.";
    QTest::newRow("empty parameter file") << int(PARAMETERS) << QByteArray() << QString();
}

void FileMenuTest::rejectedLoadChangesNothing() {
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    CUiFixture ui;
    ui.Start();
    g_TrailTab.SetStageMode();
    g_TrailTab.Click(55, 55);
    g_TrailTab.SetMarkMode();
    g_TrailTab.Click(5, 5);
    g_Gen.RandomFill(g_Random);
    const QString path = m_Dir.filePath(QStringLiteral("bad"));
    WriteFile(path, bytes.toStdString());
    const CSnapshot before;

    ui.m_Open.Answer(path.toStdString());
    Kind(kind).m_Open->trigger();
    QVERIFY(CSnapshot() == before);
    QCOMPARE(ui.m_Messages.size(), 1);
    const QString prefix = QStringLiteral("Die Datei %1 konnte nicht gelesen werden: ").arg(path);
    QVERIFY2(ui.m_Messages[0].startsWith(prefix), qPrintable(ui.m_Messages[0]));
    if (!reason.isEmpty())
        QCOMPARE(ui.m_Messages[0], prefix + reason);
}

void FileMenuTest::failedSaveKeepsTheModifiedSign() {
    CUiFixture ui;
    ui.Start();
    g_TrailTab.Click(5, 5);
    QCOMPARE(ui.Panel(0), QStringLiteral("Parcours: *"));
    const QString path = m_Dir.filePath(QStringLiteral("missing/dir/a.trl"));
    ui.m_Save.Answer(path.toStdString());
    Form1->Parcoursspeichern1->trigger();
    QCOMPARE(ui.Panel(0), QStringLiteral("Parcours: *"));
    QCOMPARE(ui.m_Messages.size(), 1);
    QVERIFY(ui.m_Messages[0].startsWith(
        QStringLiteral("Die Datei %1 konnte nicht gespeichert werden").arg(path)));
    QVERIFY(!QFile::exists(path));
}

void FileMenuTest::parameterFilesMoveTheDocumentationAndSetTheStates() {
    CUiFixture ui;
    ui.Start();
    const std::string docuDir = g_DocuDir;
    ui.m_Save.Answer(m_Dir.filePath(QStringLiteral("missing/dir/a.par")).toStdString());
    Form1->Parameterspeichern1->trigger();
    QCOMPARE(ui.m_Messages.size(), 1);
    QCOMPARE(g_DocuDir, docuDir);

    const QString path = m_Dir.filePath(QStringLiteral("nine.par"));
    g_Param.numberAntStates = 9;
    ui.m_Save.Answer(path.toStdString());
    Form1->Parameterspeichern1->trigger();
    QCOMPARE(g_DocuDir, QDir(m_Dir.path()).absolutePath().toStdString() + "/");
    QCOMPARE(g_Gen.GetNumStates(), 4);

    g_Param.SetStandardValues();
    ui.m_Open.Answer(path.toStdString());
    Form1->Parameterffnen1->trigger();
    QCOMPARE(g_Param.numberAntStates, 9);
    QCOMPARE(g_Gen.GetNumStates(), 9);
}

void FileMenuTest::failedSaveSaysWhatTheCommandLineSays_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("vanished directory") << m_Dir.filePath(QStringLiteral("gone/a.gen"))
                                        << QStringLiteral("Verzeichnis existiert nicht");
    QTest::newRow("a directory") << m_Dir.path() << QStringLiteral("Ziel ist ein Verzeichnis");
    QTest::newRow("full disk") << QStringLiteral("/dev/full")
                               << QStringLiteral("Datenträger ist voll");
}

void FileMenuTest::failedSaveSaysWhatTheCommandLineSays() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    {
        CUiFixture ui;
        ui.Start();
        ui.m_Save.Answer(target.toStdString());
        Form1->Genomspeichern1->trigger();
        QCOMPARE(ui.m_Messages,
                 QStringList{QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: %2.")
                                 .arg(target, reason)});
    }
    QProcess cli;
    cli.start(QStringLiteral(ZORBEL_CLI),
              {"evolve", QStringLiteral(ZORBEL_FIXTURE_DIR "/experiment.trl"), "--docu",
               m_Dir.filePath(QStringLiteral("docu")), "--final-genome", target, "--quiet"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()),
             QStringLiteral("zorbel-cli: %1: %2.\n").arg(target, reason));
}

void FileMenuTest::cancelledDialogsDoNothing() {
    CUiFixture ui;
    ui.Start();
    g_TrailTab.Click(5, 5);
    const CSnapshot before;
    for (int kind : {TRAIL, GENOME, PARAMETERS}) {
        ui.m_Open.Cancel();
        Kind(kind).m_Open->trigger();
        ui.m_Save.Cancel();
        Kind(kind).m_Save->trigger();
    }
    QCOMPARE(ui.m_Open.m_Seen.size(), size_t(3));
    QCOMPARE(ui.m_Save.m_Seen.size(), size_t(3));
    QVERIFY(CSnapshot() == before);
    QVERIFY(ui.m_Messages.isEmpty());
}

void FileMenuTest::trailLoadOnTheTrailPageRedrawsAndResetsTheEditor() {
    CTrailDocument document;
    document.m_Marks[1][1] = 1;
    document.m_Stages = {{1, 1, 5}, {3, 4, 7}};
    const QString path = m_Dir.filePath(QStringLiteral("two.trl"));
    WriteFile(path, FormatTrailFile(document));

    CUiFixture ui;
    ui.Start();
    g_TrailTab.SetStageMode();
    ui.TrailPage().RadioStage->setChecked(true);
    g_TrailTab.Click(205, 205);
    ui.m_Open.Answer(path.toStdString());
    Form1->Parcoursdateiffnen1->trigger();

    QCOMPARE(g_TrailTab.Mode(), std::uint8_t(CTrailTab::MODE_MARKS));
    QVERIFY(ui.TrailPage().RadioMark->isChecked());
    QVERIFY(!ui.TrailPage().LabelNumberStages->isVisibleTo(&ui.TrailPage()));
    QCOMPARE(g_Trail.CurrentStageIndex(), 0);
    const CCanvas& field = ui.TrailPage().ImageTrail->Canvas();
    // Both stages framed in the ordinary colour, the old stage gone, the mark drawn.
    QCOMPARE(field.Pixel(11, 11), clYellow);
    QCOMPARE(field.Pixel(15, 15), clBlack);
    QCOMPARE(field.Pixel(41, 31), clYellow);
    QCOMPARE(field.Pixel(201, 201), clSilver);
    QCOMPARE(ui.Panel(0), QStringLiteral("Parcours: two.trl"));
}

void FileMenuTest::trailLoadOnAnotherPageLeavesTheField() {
    CTrailDocument document;
    document.m_Marks[0][0] = 1;
    const QString path = m_Dir.filePath(QStringLiteral("one.trl"));
    WriteFile(path, FormatTrailFile(document));

    CUiFixture ui;
    ui.Start();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetGenome);
    ui.m_Open.Answer(path.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    const CCanvas& field = ui.TrailPage().ImageTrail->Canvas();
    QVERIFY(g_Trail.IsMarked(0, 0));
    QCOMPARE(field.Pixel(5, 5), clSilver);
    // Shown again, the page draws the loaded trail.
    Form1->PageControl1->setCurrentWidget(Form1->TabSheetTrail);
    QCOMPARE(field.Pixel(5, 5), clBlack);
}

void FileMenuTest::fileNamesAreShownAsPlainText() {
    CUiFixture ui;
    ui.Start();
    const QString good = m_Dir.filePath(QStringLiteral("<u>fett.trl"));
    WriteFile(good, FormatTrailFile(CTrailDocument{}));
    ui.m_Open.Answer(good.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    const QLabel* panel = Form1->StatusBar1->findChildren<QLabel*>().first();
    QCOMPARE(panel->text(), QStringLiteral("Parcours: <u>fett.trl"));
    QCOMPARE(panel->textFormat(), Qt::PlainText);

    // The real message box, for a file that cannot be read.
    const QString bad = m_Dir.filePath(QStringLiteral("<u>kaputt.trl"));
    WriteFile(bad, "x\r\n");
    SetMessageSink(nullptr);
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        format = box->textFormat();
        box->accept();
    });
    ui.m_Open.Answer(bad.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    QVERIFY(shown.startsWith(QStringLiteral("Die Datei %1 ").arg(bad)));
    QCOMPARE(format, Qt::PlainText);
}

void FileMenuTest::saveAsksBeforeReplacing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    for (int kind : {TRAIL, GENOME, PARAMETERS}) {
        const QByteArray name = QByteArray::number(kind);
        QTest::newRow(name + " replaced") << kind << true << int(EAnswer::Proceed);
        QTest::newRow(name + " kept") << kind << true << int(EAnswer::Cancel);
    }
    QTest::newRow("a new file asks nothing") << int(GENOME) << false << int(EAnswer::Cancel);
}

void FileMenuTest::saveAsksBeforeReplacing() {
    QFETCH(int, kind);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    CUiFixture ui;
    ui.Start();
    const CKind k = Kind(kind);
    const QString name = QStringLiteral("beispiel.") + QString::fromStdString(k.m_Ext);
    const QString path = QDir(m_Dir.path()).absoluteFilePath(name);
    QFile::remove(path);
    if (exists)
        WriteFile(path, "alt\r\n");
    Edit(kind);
    ui.m_Answers.push_back(EAnswer(answer));
    ui.m_Save.Answer(path.toStdString());
    k.m_Save->trigger();

    const bool replaced = !exists || EAnswer(answer) == EAnswer::Proceed;
    QCOMPARE(ui.m_Questions,
             exists ? QStringList{QStringLiteral("„%1“ existiert bereits. Ersetzen?").arg(name)}
                    : QStringList());
    QCOMPARE(ReadAll(path) == "alt\r\n", !replaced);
    QCOMPARE(g_StatusBar.PanelText(k.m_Panel).ends_with('*'), !replaced);
    // Declining is a cancelled dialog: the next save proposes what it did before.
    ui.m_Save.Cancel();
    k.m_Save->trigger();
    QCOMPARE(ui.m_Save.m_Seen.back().m_FileName, replaced ? name.toStdString() : std::string());
}

void FileMenuTest::anotherKindsExtensionGetsThisKindsAdded_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("genome as a trail") << int(GENOME) << "kopie.trl"
                                       << "kopie.trl.gen";
    QTest::newRow("trail as a genome") << int(TRAIL) << "links3.gen"
                                       << "links3.gen.trl";
    QTest::newRow("parameters as a trail, in capitals") << int(PARAMETERS) << "std.TRL"
                                                        << "std.TRL.par";
    QTest::newRow("its own extension") << int(GENOME) << "kopie.GEN"
                                       << "kopie.GEN";
    QTest::newRow("no kind's extension") << int(TRAIL) << "notiz.txt"
                                         << "notiz.txt";
}

void FileMenuTest::anotherKindsExtensionGetsThisKindsAdded() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    CUiFixture ui;
    ui.Start();
    QTemporaryDir dir;
    const QString typedPath = dir.filePath(typed);
    const bool added = typed != written;
    // The file of the other kind is there, and stays as it is.
    if (added)
        WriteFile(typedPath, "andere Art\r\n");
    ui.m_Save.Answer(typedPath.toStdString());
    Kind(kind).m_Save->trigger();
    QVERIFY(ui.m_Questions.isEmpty());
    QVERIFY(ui.m_Messages.isEmpty());
    QVERIFY(QFile::exists(dir.filePath(written)));
    if (added)
        QCOMPARE(ReadAll(typedPath), QByteArray("andere Art\r\n"));
    const QString shown = Kind(kind).m_ShowsDir ? dir.filePath(written) : written;
    QCOMPARE(g_StatusBar.PanelText(Kind(kind).m_Panel),
             (Kind(kind).m_Caption + shown).toStdString());
}

namespace {
enum EOperation { OPEN_TRAIL, OPEN_GENOME, OPEN_PARAMETERS, CLEAR_TRAIL, ENDE, CLOSE };
} // namespace

void FileMenuTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("goesAhead");
    const QString trail = QStringLiteral("Änderungen an Parcours verwerfen?");
    const QString genome = QStringLiteral("Änderungen an Genom verwerfen?");
    const QString parameters = QStringLiteral("Änderungen an Parameter verwerfen?");
    const int discard = int(EAnswer::Proceed), cancel = int(EAnswer::Cancel),
              save = int(EAnswer::Save);
    struct {
        const char* name;
        int operation;
        QString question;
    } const single[] = {{"open trail", OPEN_TRAIL, trail},
                        {"open genome", OPEN_GENOME, genome},
                        {"open parameters", OPEN_PARAMETERS, parameters},
                        {"Alles Löschen", CLEAR_TRAIL, trail}};
    for (const auto& s : single) {
        const QByteArray name(s.name);
        QTest::newRow(name + ", discarded")
            << s.operation << true << discard << QStringList{s.question} << true;
        QTest::newRow(name + ", cancelled")
            << s.operation << true << cancel << QStringList{s.question} << false;
        QTest::newRow(name + ", nothing unsaved")
            << s.operation << false << cancel << QStringList() << true;
    }
    const QStringList all = {trail, parameters, genome};
    for (int operation : {ENDE, CLOSE}) {
        const QByteArray name = operation == ENDE ? "Ende" : "close";
        QTest::newRow(name + ", all discarded") << operation << true << discard << all << true;
        QTest::newRow(name + ", cancelled at the first")
            << operation << true << cancel << QStringList{trail} << false;
        QTest::newRow(name + ", the trail saved, the rest discarded")
            << operation << true << save << all << true;
        QTest::newRow(name + ", nothing unsaved")
            << operation << false << cancel << QStringList() << true;
    }
}

void FileMenuTest::unsavedChangesAreAskedAbout() {
    QFETCH(int, operation);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    QFETCH(bool, goesAhead);
    CUiFixture ui;
    ui.Start();
    Form1->show();
    g_TrailTab.SetStageMode();
    g_TrailTab.Click(55, 55);
    if (modified) {
        for (int kind : {TRAIL, GENOME, PARAMETERS})
            Edit(kind);
    } else {
        g_Trail.m_File.ShowStatus(false);
    }
    const CTrailDocument trailBefore = g_Trail.ToDocument();
    ui.m_Answers.push_back(EAnswer(answer));
    const QString savedTrail = m_Dir.filePath(QStringLiteral("gerettet.trl"));
    QFile::remove(savedTrail);
    ui.m_Save.Answer(savedTrail.toStdString());
    switch (operation) {
    case OPEN_TRAIL:
    case OPEN_GENOME:
    case OPEN_PARAMETERS:
        ui.m_Open.Cancel();
        Kind(operation).m_Open->trigger();
        QCOMPARE(ui.m_Open.m_Seen.size(), size_t(goesAhead ? 1 : 0));
        break;
    case CLEAR_TRAIL:
        QTest::mouseClick(ui.TrailPage().ButtonClearTrail, Qt::LeftButton);
        QCOMPARE(g_Trail.GetStageCount() == 0, goesAhead);
        break;
    case ENDE:
    case CLOSE:
        operation == ENDE ? Form1->Ende1->trigger() : void(Form1->close());
        QCOMPARE(ui.m_ProcessEnds, goesAhead ? 1 : 0);
        QCOMPARE(Form1->isVisible(), operation == ENDE || !goesAhead);
        break;
    }
    QCOMPARE(ui.m_Questions, questions);
    // "Speichern" saves the trail before the program ends.
    QCOMPARE(QFile::exists(savedTrail), EAnswer(answer) == EAnswer::Save);
    if (!goesAhead)
        QVERIFY(g_Trail.ToDocument().m_Stages == trailBefore.m_Stages);
}

void FileMenuTest::eachOpenDialogOffersItsOwnLastFile() {
    CUiFixture ui;
    ui.Start();
    const QString trail = m_Dir.filePath(QStringLiteral("luck.trl"));
    WriteFile(trail, FormatTrailFile(CTrailDocument{}));
    ui.m_Open.Answer(trail.toStdString());
    Form1->Parcoursdateiffnen1->trigger();
    for (int kind : {GENOME, PARAMETERS, TRAIL}) {
        ui.m_Open.Cancel();
        Kind(kind).m_Open->trigger();
        QCOMPARE(ui.m_Open.m_Seen.back().m_Filter, Kind(kind).m_Filter);
        QCOMPARE(ui.m_Open.m_Seen.back().m_FileName,
                 kind == TRAIL ? std::string("luck.trl") : std::string());
    }
}

// The menu's keys work on every page, whatever control has the focus there.
void FileMenuTest::keysOpenSaveAndEndFromEveryPage() {
    CUiFixture ui;
    ui.Start();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const struct {
        QKeyCombination key;
        int kind;
        bool save;
    } keys[] = {{Qt::CTRL | Qt::Key_O, TRAIL, false},
                {Qt::CTRL | Qt::Key_S, TRAIL, true},
                {Qt::CTRL | Qt::Key_G, GENOME, false},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_G, GENOME, true},
                {Qt::CTRL | Qt::Key_P, PARAMETERS, false},
                {Qt::CTRL | Qt::SHIFT | Qt::Key_P, PARAMETERS, true}};
    for (int page = 0; page < Form1->PageControl1->count(); ++page) {
        Form1->PageControl1->setCurrentIndex(page);
        for (QWidget* control : Form1->PageControl1->currentWidget()->findChildren<QWidget*>())
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus();
                break;
            }
        for (const auto& press : keys) {
            CScriptedDialog& dialog = press.save ? ui.m_Save : ui.m_Open;
            dialog.m_Seen.clear();
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
            QTest::keyClick(focus, press.key.key(), press.key.keyboardModifiers());
            QCOMPARE(dialog.m_Seen.size(), std::size_t(1));
            // An open dialog shows the kind's filter, a save dialog adds its extension.
            if (press.save)
                QCOMPARE(dialog.m_Seen[0].m_DefaultExt, Kind(press.kind).m_Ext);
            else
                QCOMPARE(dialog.m_Seen[0].m_Filter, Kind(press.kind).m_Filter);
        }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(ui.m_ProcessEnds, 1);
}

namespace {
// What a dialog does to the focus: it takes it, and leaves no window active
// when it goes (as on an X server without a window manager).
void TakeTheFocusAway() {
    QLineEdit dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.setFocus();
    QCOMPARE(QApplication::focusWidget(), &dialog);
}
} // namespace

void FileMenuTest::theWindowTakesTheKeysBackAfterEveryDialog_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("open") << 0;
    QTest::newRow("save") << 1;
    QTest::newRow("question") << 2;
    QTest::newRow("question on closing") << 3;
}

void FileMenuTest::theWindowTakesTheKeysBackAfterEveryDialog() {
    QFETCH(int, dialog);
    CUiFixture ui;
    ui.Start();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QWidget* control = Form1->TabSheetTrail->ButtonClearTrail;
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    const auto away = [](CFileDialog&) {
        TakeTheFocusAway();
        return false;
    };
    Form1->OpenFileDialog.SetRunner(away);
    Form1->SaveFileDialog.SetRunner(away);
    SetQuestionSink([](const QString&) {
        TakeTheFocusAway();
        return EAnswer::Cancel;
    });
    g_Gen.MarkModified();
    switch (dialog) {
    case 0:
        Form1->Parcoursdateiffnen1->trigger();
        break;
    case 1:
        Form1->Parcoursspeichern1->trigger();
        break;
    case 2:
        Form1->Genomffnen1->trigger();
        break;
    default:
        Form1->close();
    }
    QVERIFY(Form1->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    QCOMPARE(QApplication::focusWidget(), control);
}

ZORBEL_UI_TEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
