#pragma once
#include <QWidget>

#include "model/UpDown.h"

class QLineEdit;
class QToolButton;

// Two arrow buttons bound to a read-only edit that shows the position. A press
// moves the position by one within the range, without wrapping, and reports the
// direction only when the position moved. The position itself may be set
// outside the range; the edit then shows it as it is.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum EButton { btNext, btPrev };

    TUpDown(QWidget* parent, QLineEdit* associate, int x, int y, int width, int height);

    int Min() const { return m_State.m_Min; }
    int Max() const { return m_State.m_Max; }
    int Position() const { return m_State.m_Position; }
    void SetMin(int min) { m_State.m_Min = min; }
    void SetMax(int max) { m_State.m_Max = max; }
    void SetPosition(int position);
    // What a press on the upper or lower arrow does.
    void Press(EButton button);

signals:
    void Click(TUpDown::EButton button);

private:
    QLineEdit* m_Associate;
    QToolButton* m_Up;
    QToolButton* m_Down;
    // Its enabled flag is the widget's.
    CUpDown m_State;
};
