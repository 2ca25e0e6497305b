#include "ui/CreditsWindow.h"

#include <QLabel>

#include "ui/widgets/Controls.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
    Form3 = this;
    PresentAsWindow(this);
    setWindowTitle(QStringLiteral("Credits"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(346, 262);
    const QFont font = ArialFont(11);
    Label1 = MakeLabel(this, TrQ("Vielen Dank an folgende Tester für ihre Arbeit und Vorschläge:"),
                       12, 8, 330, 16, font);
    Label2 = MakeLabel(this, QString(), 11, 32, 166, 13, font);
    Label3 = MakeLabel(this, TrQ("Ich freue mich über jede Rückmeldung! Bitte schreib' an:"), 10,
                       220, 330, 16, font);
    Label4 = MakeLabel(this, QStringLiteral("zorbel@example.org"), 10, 238, 330, 16, font);
}
