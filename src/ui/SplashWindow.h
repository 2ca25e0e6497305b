#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class TImage;

// The splash window, the first and at start the only visible window.
class TForm2 : public QWidget {
public:
    explicit TForm2(QWidget* parent = nullptr);

    TImage* ImageTitle;
    QLabel* LabelVersion;
    QLabel* LabelTool;
    QPushButton* ButtonStart;
    QPushButton* ButtonCredit;

private:
    void ButtonStartClick();
    void ButtonCreditClick();
};

extern TForm2* Form2;
