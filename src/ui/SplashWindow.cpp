#include "ui/SplashWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/CreditsWindow.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/ImageControl.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    Form2 = this;
    PresentAsWindow(this);
    setWindowTitle(QStringLiteral(" "));
    // The blank title says nothing to a screen reader.
    setAccessibleName(TrQ("Willkommen bei Zorbel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(632, 453);
    ImageTitle = new TImage(this, 0, 14, 633, 433);
    DrawTitlePicture(ImageTitle->Canvas());
    LabelVersion = MakeLabel(this, TrQ("Version vom 25.1.2003"), 8, 432, 170, 16, ArialFont(13));
    LabelTool = MakeLabel(this, TrQ("Erstellt mit C++ und Qt 6"), 188, 432, 300, 16, ArialFont(13));
    // The labels lie on the picture's dark lower edge.
    for (QLabel* label : {LabelVersion, LabelTool}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
    }
    ButtonStart = MakeButton(this, TrQ("Start"), 520, 40, 89, 33, ArialFont(32));
    ButtonCredit = MakeButton(this, TrQ("Danke"), 520, 80, 89, 33, ArialFont(16, true));
    connect(ButtonStart, &QPushButton::clicked, this, &TForm2::ButtonStartClick);
    connect(ButtonCredit, &QPushButton::clicked, this, &TForm2::ButtonCreditClick);
}

void TForm2::ButtonStartClick() {
    Form1->show();
    hide();
}

void TForm2::ButtonCreditClick() {
    // Beside the splash: to its right where the screen has room, else to its left.
    if (!Form3->isVisible()) {
        const QRect splash = frameGeometry();
        const QRect screen = this->screen()->availableGeometry();
        const int gap = 8;
        int x = splash.right() + gap;
        if (x + Form3->frameGeometry().width() > screen.right())
            x = std::max(screen.left(), splash.left() - gap - Form3->frameGeometry().width());
        Form3->move(x, splash.top());
    }
    Form3->show();
}
