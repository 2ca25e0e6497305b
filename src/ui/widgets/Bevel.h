#pragma once
#include <QWidget>

// A raised bevel: a light top-left and a dark bottom-right line, nothing else.
// It lets every mouse press through to what lies beneath.
class TBevel : public QWidget {
public:
    TBevel(QWidget* parent, int x, int y, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};
