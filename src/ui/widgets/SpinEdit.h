#pragma once
#include <QSpinBox>

// A number field with up and down arrows that takes no typing: the arrows
// (and the arrow keys) change it, and the mouse shows "no entry" over its text.
class TSpinEdit : public QSpinBox {
public:
    TSpinEdit(QWidget* parent, int x, int y, int width, int height, int min, int max);
};
