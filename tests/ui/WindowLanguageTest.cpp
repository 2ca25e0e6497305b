// The window's language follows the environment, every English caption
// fits the box its German one has, and the lab windows' pictures speak it.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "UiFixture.h"
#include "lab/pictures/EffortSvg.h"
#include "lab/pictures/StudyPicture.h"
#include "lab/study/VariedParameter.h"
#include "platform/Translation.h"
#include "ui/CreditsWindow.h"
#include "ui/EvaluationWindow.h"
#include "ui/SplashWindow.h"
#include "ui/StudyView.h"
#include "ui/TestSheet.h"
#include "ui/TrailSheet.h"

namespace {
bool EnvironmentAsksForEnglish() {
    return QString::fromLocal8Bit(qgetenv("LANGUAGE")).startsWith(QStringLiteral("en"));
}

QStringList PageNames() {
    QStringList names;
    for (int i = 0; i < Form1->PageControl1->count(); ++i)
        names << Form1->PageControl1->tabText(i);
    return names;
}

// The room a label's text takes in the label's font, wrapped at its width
// where the label wraps.
QSize TextNeed(const QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    if (!label->wordWrap())
        return metrics.size(0, text);
    const QRect room(0, 0, label->contentsRect().width(), 100000);
    return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text).size();
}

// One caption of the window: its text, the box it has and the room its text takes.
struct CCaption {
    QString m_Kind;
    QString m_Text;
    QRect m_Box;
    QSize m_Need;
};

void AddCaptions(QWidget* window, std::vector<CCaption>& captions) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            captions.push_back({QStringLiteral("label"), label->text(), label->geometry(),
                                TextNeed(label, label->text())});
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->text().isEmpty())
            captions.push_back({QString::fromLatin1(button->metaObject()->className()),
                                button->text(), button->geometry(),
                                QSize(button->sizeHint().width(), 0)});
    }
}

// Every caption of the three windows as the language gives it, the page
// names and menu titles each as one row.
std::vector<CCaption> WindowCaptions(const char* language) {
    setenv("LANGUAGE", language, 1);
    StartTranslation();
    CUiFixture ui;
    ui.Start();
    std::vector<CCaption> captions;
    captions.push_back({QStringLiteral("page names"), PageNames().join(QLatin1Char('|')),
                        Form1->PageControl1->rect(),
                        QSize(Form1->PageControl1->tabBar()->sizeHint().width(), 0)});
    captions.push_back({QStringLiteral("menus"),
                        Form1->Datei1->title() + QLatin1Char('|') + Form1->Extras1->title(),
                        Form1->rect(), QSize(Form1->menuBar()->sizeHint().width(), 0)});
    for (QWidget* window :
         {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3)})
        AddCaptions(window, captions);

    // Texts a page shows only later, each in the label that shows it.
    struct CLater {
        QLabel* m_pLabel;
        const char* m_German;
    };
    const CLater later[] = {
        {ui.TrailPage().HelpTrail, "Marken setzen oder löschen: Feld anklicken"},
        {ui.TrailPage().HelpTrail,
         "Setzen: Vorgängeretappe wählen, neues Etappenziel setzen. Löschen: Anklicken"},
        {ui.TrailPage().HelpTrail, "Erstes Etappenziel anklicken"},
        {Form1->TabSheetTest->LabelTestNewDir, "geradeaus"},
        {Form1->TabSheetTest->LabelTestNewDir, "nach links"},
        {Form1->TabSheetTest->LabelTestNewDir, "zurück"},
        {Form1->TabSheetTest->LabelTestNewDir, "nach rechts"},
        {Form1->TabSheetTest->LabelTestReached, "erreicht: %1 von %2"},
    };
    for (const CLater& text : later) {
        QString shown = QString::fromUtf8(Tr(text.m_German));
        if (shown.contains(QStringLiteral("%1")))
            shown = shown.arg(99).arg(99);
        captions.push_back({QStringLiteral("later"), shown, text.m_pLabel->geometry(),
                            TextNeed(text.m_pLabel, shown)});
    }
    return captions;
}

QImage Rendered(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage Rendered(const std::string& svg, QSize size) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    return Rendered(renderer, size);
}

// Two seeds of mutation 2 and 8, one run each, one of them solved.
CStudyResults MutationStudy() {
    std::string error;
    CStudyResults study;
    study.m_Inputs.m_Seeds = {1, 2};
    study.m_Inputs.m_Varied = {*ParseVaried("mutation=2,8", error)};
    const auto result = [](std::size_t setting, std::int32_t seed, CRunRecord run) {
        return CStudyResult{setting, {seed, {100, 6, {run}}}};
    };
    study.m_Results = {result(0, 1, {2, true, 11, 1}), result(0, 2, {6, false, 12, 1}),
                       result(1, 1, {6, false, 13, 1}), result(1, 2, {6, false, 14, 1})};
    return study;
}
} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFollowTheEnvironment();
    void qtsOwnButtonsFollowTheLanguage();
    void everyMenuAndItemHasAMnemonicOfItsOwn();
    void everyEnglishCaptionFitsTheGermanBox();
    void labPicturesSpeakTheWindowsLanguage();
};

void WindowLanguageTest::captionsFollowTheEnvironment() {
    const bool english = EnvironmentAsksForEnglish();
    QCOMPARE(CurrentLanguage() == ELanguage::English, english);
    CUiFixture ui;
    ui.Start();
    QCOMPARE(PageNames(), english ? QStringList({"Trail", "Parameters", "Evolution", "Test",
                                                 "Genome", "Be the ant"})
                                  : QStringList({"Parcours", "Parameter", "Evolution", "Test",
                                                 "Genom", "Selber Ameise"}));
    QCOMPARE(Form1->Datei1->title(), english ? "&File" : "&Datei");
    QCOMPARE(Form1->Extras1->title(), english ? "E&xtras" : "E&xtras");
    QCOMPARE(ui.TrailPage().RadioMark->text(),
             english ? "Set + clear marks" : "Marken setzen + löschen");
    QCOMPARE(ui.TrailPage().ButtonClearTrail->text(), english ? "Clear all" : "Alles Löschen");
    QCOMPARE(ui.Panel(0), english ? "Trail" : "Parcours");
    QCOMPARE(Form2->ButtonCredit->text(), english ? "Thanks" : "Danke");
}

// Alt and a letter reach every menu of the bar and every item of an open menu;
// no two entries side by side share one.
void WindowLanguageTest::everyMenuAndItemHasAMnemonicOfItsOwn() {
    CUiFixture ui;
    ui.Start();
    std::vector<const QWidget*> menus = {Form1->menuBar()};
    for (std::size_t k = 0; k < menus.size(); ++k) {
        QStringList letters;
        for (const QAction* entry : menus[k]->actions()) {
            if (entry->isSeparator())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(entry->text()));
            const QString letter = mnemonic.toString();
            QVERIFY2(!letters.contains(letter), qPrintable(entry->text()));
            letters << letter;
            if (entry->menu())
                menus.push_back(entry->menu());
        }
    }
    QCOMPARE(menus.size(), std::size_t(5));
}

void WindowLanguageTest::qtsOwnButtonsFollowTheLanguage() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             EnvironmentAsksForEnglish() ? "Cancel" : "Abbrechen");
    QCOMPARE(box.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')),
             EnvironmentAsksForEnglish() ? "Save" : "Speichern");
}

void WindowLanguageTest::everyEnglishCaptionFitsTheGermanBox() {
    const QByteArray asked = qgetenv("LANGUAGE");
    const std::vector<CCaption> german = WindowCaptions("de");
    const std::vector<CCaption> english = WindowCaptions("en");
    setenv("LANGUAGE", asked.constData(), 1);
    StartTranslation();

    QCOMPARE(english.size(), german.size());
    QString misfits;
    int translated = 0;
    for (std::size_t i = 0; i < german.size(); ++i) {
        const CCaption& de = german[i];
        const CCaption& en = english[i];
        QCOMPARE(en.m_Kind, de.m_Kind);
        QCOMPARE(en.m_Box.topLeft(), de.m_Box.topLeft());
        translated += en.m_Text != de.m_Text;
        // Where the German text overflows its box already, English may take as much.
        const int width = std::max(de.m_Box.width(), de.m_Need.width());
        const int height = std::max(de.m_Box.height(), de.m_Need.height());
        if (en.m_Need.width() > width || en.m_Need.height() > height)
            misfits += QStringLiteral("\n%1 \"%2\" needs %3×%4, \"%5\" has %6×%7")
                           .arg(en.m_Kind, en.m_Text)
                           .arg(en.m_Need.width())
                           .arg(en.m_Need.height())
                           .arg(de.m_Text)
                           .arg(width)
                           .arg(height);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("English captions too wide:") + misfits));
    // The table holds the window's captions, most of them translated.
    QVERIFY(german.size() > 60);
    QVERIFY(translated > 50);
}

// The window draws the files' pictures with their labels translated; in
// German they are the files' own.
void WindowLanguageTest::labPicturesSpeakTheWindowsLanguage() {
    const bool english = EnvironmentAsksForEnglish();
    CUiFixture ui;
    ui.Start();
    Form1->Auswertung1->trigger();
    const CRunTable runs{100, 6, {{2, true, 17, 1}, {4, true, 18, 2}, {6, false, 19, 3}}};
    Form1->FormEvaluation->ShowRuns(runs, QStringLiteral("drei Läufe"));
    QSvgRenderer& effort = *Form1->FormEvaluation->ImageEffort->renderer();
    const QSize effortSize = effort.defaultSize();
    const QImage effortShown = Rendered(effort, effortSize);
    const auto effortSvg = [&](CWording words) {
        return EffortSvg(EffortCurve(runs), ComputeStatistics(runs).m_Effort, words);
    };
    QCOMPARE(effortShown, Rendered(effortSvg(Tr), effortSize));
    QCOMPARE(effortShown == Rendered(effortSvg(AsWritten), effortSize), !english);

    TStudyView view;
    const CStudyResults study = MutationStudy();
    view.Show(study);
    const QImage studyShown =
        view.Picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(studyShown, Rendered(StudyPicture(study, Tr), studyShown.size()));
    QCOMPARE(studyShown == Rendered(StudyPicture(study), studyShown.size()), !english);
}

ZORBEL_UI_TEST_MAIN(WindowLanguageTest)
#include "WindowLanguageTest.moc"
