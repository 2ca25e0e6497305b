#pragma once
#include <QWidget>

class QLabel;

// The credits window; closing it hides it.
class TForm3 : public QWidget {
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
};

extern TForm3* Form3;
