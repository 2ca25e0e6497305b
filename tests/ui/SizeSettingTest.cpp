// "Extras → Größe": the choice is kept in the settings, shown at the next start
// and turned into Qt's scale factor before the application object exists.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "UiFixture.h"
#include "ui/SizeSetting.h"

class SizeSettingTest : public CUiTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void choiceIsKeptForTheNextStart_data();
    void choiceIsKeptForTheNextStart();
    void storedSizeBecomesTheScaleFactor_data();
    void storedSizeBecomesTheScaleFactor();

private:
    QTemporaryDir m_Settings;
};

void SizeSettingTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_Settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_Settings.path());
}

void SizeSettingTest::choiceIsKeptForTheNextStart_data() {
    QTest::addColumn<int>("choice");
    for (std::size_t k = 0; k < SIZE_CHOICES.size(); ++k)
        QTest::newRow(QByteArray::number(SIZE_CHOICES[k]).constData()) << int(k);
}

void SizeSettingTest::choiceIsKeptForTheNextStart() {
    QFETCH(int, choice);
    Form1->Groessen[choice]->trigger();
    QCOMPARE(StoredSizePercent(), SIZE_CHOICES[choice]);
    QCOMPARE(m_Ui->m_Messages,
             QStringList{QStringLiteral("Die neue Größe gilt ab dem nächsten Start.")});
    // The next start shows the choice, and only it, ticked.
    m_Ui.reset();
    m_Ui = std::make_unique<CUiFixture>();
    QCOMPARE(Form1->Groesse1->title().remove(QLatin1Char('&')), QStringLiteral("Größe"));
    for (std::size_t k = 0; k < SIZE_CHOICES.size(); ++k) {
        QCOMPARE(Form1->Groessen[k]->text().remove(QLatin1Char('&')),
                 QStringLiteral("%1 %").arg(SIZE_CHOICES[k]));
        QCOMPARE(Form1->Groessen[k]->isChecked(), int(k) == choice);
    }
}

void SizeSettingTest::storedSizeBecomesTheScaleFactor_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("150 %") << QVariant(150) << QByteArray() << QByteArray("1.5");
    QTest::newRow("200 %") << QVariant(200) << QByteArray() << QByteArray("2");
    QTest::newRow("100 % leaves Qt's own") << QVariant(100) << QByteArray() << QByteArray();
    QTest::newRow("nothing stored") << QVariant() << QByteArray() << QByteArray();
    QTest::newRow("a size not offered") << QVariant(170) << QByteArray() << QByteArray();
    QTest::newRow("the user's own factor wins")
        << QVariant(200) << QByteArray("1.25") << QByteArray("1.25");
}

void SizeSettingTest::storedSizeBecomesTheScaleFactor() {
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    {
        QSettings settings(QStringLiteral("Zorbel"), QStringLiteral("Zorbel"));
        settings.clear();
        if (stored.isValid())
            settings.setValue(QStringLiteral("window/size_percent"), stored);
    }
    if (before.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
    ApplyStoredSize();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), after);
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !after.isEmpty());
    qunsetenv("QT_SCALE_FACTOR");
}

ZORBEL_UI_TEST_MAIN(SizeSettingTest)
#include "SizeSettingTest.moc"
