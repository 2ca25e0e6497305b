// The question boxes themselves, answered by keys as a user would: neither
// Return nor Escape ever replaces or discards, "Speichern" is offered only
// where the program ends, and a save that does not happen keeps it open.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "UiFixture.h"
#include "core/Trail.h"
#include "model/TrailTab.h"
#include "platform/StatusBar.h"
#include "ui/widgets/MessageBox.h"

namespace {
// Runs `ask` with the real box, pressing `key` in it; gives its buttons, sorted.
QStringList AskByKey(Qt::Key key, const std::function<void()>& ask) {
    SetQuestionSink(nullptr);
    auto buttons = std::make_shared<QStringList>();
    QTimer::singleShot(0, [buttons, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            *buttons << button->text();
        QTest::keyClick(box, key);
    });
    ask();
    buttons->sort();
    return *buttons;
}
} // namespace

class MessageBoxTest : public CUiTest {
    Q_OBJECT
private slots:
    void returnAndEscapeNeverLoseWork_data();
    void returnAndEscapeNeverLoseWork();
    void speichernOnlyWhereTheProgramEnds();
    void anUnsavedEndKeepsTheProgramOpen_data();
    void anUnsavedEndKeepsTheProgramOpen();
};

void MessageBoxTest::returnAndEscapeNeverLoseWork_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void MessageBoxTest::returnAndEscapeNeverLoseWork() {
    QFETCH(int, key);
    EAnswer discard = EAnswer::Proceed, discardOrSave = EAnswer::Proceed;
    bool replace = true, replaceResults = true;
    AskByKey(Qt::Key(key), [&] { discard = AskDiscard(Form1, "a.trl", false); });
    AskByKey(Qt::Key(key), [&] { discardOrSave = AskDiscard(Form1, "a.trl", true); });
    AskByKey(Qt::Key(key), [&] { replace = AskReplace(Form1, "a.trl"); });
    AskByKey(Qt::Key(key), [&] { replaceResults = AskReplaceResults(Form1, "Ergebnisse"); });
    QCOMPARE(discard, EAnswer::Cancel);
    QCOMPARE(discardOrSave, EAnswer::Cancel);
    QVERIFY(!replace);
    QVERIFY(!replaceResults);
}

// Loading over a change offers to discard it; ending offers to save it first.
void MessageBoxTest::speichernOnlyWhereTheProgramEnds() {
    g_TrailTab.Click(5, 5);
    const QStringList load =
        AskByKey(Qt::Key_Escape, [] { Form1->Parcoursdateiffnen1->trigger(); });
    QCOMPARE(load, QStringList({"Abbrechen", "Verwerfen"}));
    const QStringList end = AskByKey(Qt::Key_Escape, [] { Form1->Ende1->trigger(); });
    QCOMPARE(end, QStringList({"Abbrechen", "Speichern", "Verwerfen"}));
    const QStringList close = AskByKey(Qt::Key_Escape, [] { Form1->close(); });
    QCOMPARE(close, QStringList({"Abbrechen", "Speichern", "Verwerfen"}));
    QCOMPARE(m_Ui->m_ProcessEnds, 0);
    QVERIFY(m_Ui->m_Open.m_Seen.empty());
    QVERIFY(g_Trail.m_File.IsModified());
}

void MessageBoxTest::anUnsavedEndKeepsTheProgramOpen_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("save dialog cancelled") << true;
    QTest::newRow("save fails") << false;
}

// "Ende", "Speichern", and then no file: the program stays, the change unsaved.
void MessageBoxTest::anUnsavedEndKeepsTheProgramOpen() {
    QFETCH(bool, cancelled);
    g_TrailTab.Click(5, 5);
    if (cancelled)
        m_Ui->m_Save.Cancel();
    else
        m_Ui->m_Save.Answer("/no/such/folder/a.trl");
    m_Ui->m_Answers = {EAnswer::Save};
    Form1->Ende1->trigger();
    QCOMPARE(m_Ui->m_Save.m_Seen.size(), std::size_t(1));
    QCOMPARE(m_Ui->m_ProcessEnds, 0);
    QVERIFY(g_Trail.m_File.IsModified());
    QVERIFY(QString::fromStdString(g_StatusBar.PanelText(0)).endsWith(QLatin1Char('*')));
    QCOMPARE(m_Ui->m_Messages.size(), cancelled ? 0 : 1);
}

ZORBEL_UI_TEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
