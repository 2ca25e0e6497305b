// The up-down buttons bound to their edit.
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "UiFixture.h"
#include "ui/widgets/UpDown.h"

class UpDownTest : public QObject {
    Q_OBJECT
private slots:
    void upDownReportsOnlyWhenItMoved();
    void eachArrowMovesAsItsNameSays();
};

// A screen reader reads the arrows by their names: "erhöhen" is the upper
// one and counts up, "verringern" the lower one and counts down.
void UpDownTest::eachArrowMovesAsItsNameSays() {
    QWidget parent;
    QLineEdit edit(&parent);
    TUpDown upDown(&parent, &edit, 0, 0, 15, 27);
    upDown.SetMin(1);
    upDown.SetMax(5);
    upDown.SetPosition(3);
    QList<TUpDown::EButton> reports;
    connect(&upDown, &TUpDown::Click, [&](TUpDown::EButton b) { reports << b; });
    const auto arrow = [&upDown](const char* name) -> QToolButton* {
        for (QToolButton* button : upDown.findChildren<QToolButton*>())
            if (button->accessibleName() == QString::fromUtf8(name))
                return button;
        return nullptr;
    };
    QToolButton* up = arrow("erhöhen");
    QToolButton* down = arrow("verringern");
    QVERIFY(up && down);
    QVERIFY(up->geometry().bottom() <= down->geometry().top());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(upDown.Position(), 4);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(upDown.Position(), 2);
    QCOMPARE(reports, QList<TUpDown::EButton>({TUpDown::btNext, TUpDown::btPrev, TUpDown::btPrev}));
}

void UpDownTest::upDownReportsOnlyWhenItMoved() {
    QWidget parent;
    QLineEdit edit(&parent);
    TUpDown upDown(&parent, &edit, 0, 0, 15, 27);
    QList<TUpDown::EButton> reports;
    connect(&upDown, &TUpDown::Click, [&](TUpDown::EButton b) { reports << b; });
    upDown.SetMin(1);
    upDown.SetMax(3);
    upDown.SetPosition(2);
    QCOMPARE(edit.text(), QStringLiteral("2"));
    for (TUpDown::EButton b :
         {TUpDown::btNext, TUpDown::btNext, TUpDown::btPrev, TUpDown::btPrev, TUpDown::btPrev})
        upDown.Press(b);
    QCOMPARE(reports, QList<TUpDown::EButton>({TUpDown::btNext, TUpDown::btPrev, TUpDown::btPrev}));
    QCOMPARE(upDown.Position(), 1);
    QCOMPARE(edit.text(), QStringLiteral("1"));
    upDown.setEnabled(false);
    upDown.Press(TUpDown::btNext);
    QCOMPARE(upDown.Position(), 1);
    QCOMPARE(reports.size(), 3);
}

ZORBEL_UI_TEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
