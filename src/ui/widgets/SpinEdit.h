#pragma once
#include <QSpinBox>

// A number field with up and down arrows that takes no typing: the arrows
// (and the arrow keys) change it, and the mouse shows "no entry" over its text.
// Page Up and Page Down belong to the page around it, and the wheel changes
// it only while it has the focus: neither may change the number by accident.
class TSpinEdit : public QSpinBox {
public:
    TSpinEdit(QWidget* parent, int x, int y, int width, int height, int min, int max);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
