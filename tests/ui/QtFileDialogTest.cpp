// Qt's file dialog behind the dialog seam: the filters in Qt's syntax and
// the file types the open and save dialogs offer.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "UiFixture.h"
#include "platform/FileDialog.h"
#include "ui/widgets/QtFileDialog.h"

class QtFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void filtersInQtSyntax_data();
    void filtersInQtSyntax();
    void fileTypesOfferedByTheDialogs_data();
    void fileTypesOfferedByTheDialogs();
};

void QtFileDialogTest::filtersInQtSyntax_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("description names its pattern")
        << "Parcours-Dateien (*.trl)|*.TRL" << QStringList{"Parcours-Dateien (*.trl)"};
    QTest::newRow("bare description") << "Alle|*.*" << QStringList{"Alle (*.*)"};
    QTest::newRow("pattern list and a second pair")
        << "Texte|*.txt;*.doc|Genome (*.gen)|*.gen"
        << QStringList{"Texte (*.txt *.doc)", "Genome (*.gen)"};
    QTest::newRow("a description without pattern is dropped") << "Nur Text" << QStringList{};
}

void QtFileDialogTest::filtersInQtSyntax() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter.toStdString()), expected);
}

void QtFileDialogTest::fileTypesOfferedByTheDialogs_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("open") << int(EFileDialogKind::Open) << "Genom-Dateien (*.gen)|*.GEN"
                          << QStringList{"Genom-Dateien (*.gen)"};
    QTest::newRow("save") << int(EFileDialogKind::Save) << QString() << QStringList{};
    QTest::newRow("folder") << int(EFileDialogKind::Folder) << QString() << QStringList{};
}

// The real dialog, read while it is open: the file types of its visible lists.
void QtFileDialogTest::fileTypesOfferedByTheDialogs() {
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QStringList, offered);
    QWidget parent;
    CFileDialog dialog;
    InstallQtFileDialog(dialog, EFileDialogKind(kind), &parent);
    dialog.Filter = filter.toStdString();
    QStringList types;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        for (const QComboBox* list : shown->findChildren<QComboBox*>())
            for (int k = 0; list->isVisible() && k < list->count(); ++k)
                if (list->itemText(k).contains(QStringLiteral("(*")))
                    types << list->itemText(k);
        shown->reject();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(types, offered);
}

ZORBEL_UI_TEST_MAIN(QtFileDialogTest)
#include "QtFileDialogTest.moc"
