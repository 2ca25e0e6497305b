#include "ui/widgets/UpDown.h"
#include "ui/widgets/Translated.h"

#include <QLineEdit>
#include <QToolButton>

TUpDown::TUpDown(QWidget* parent, QLineEdit* associate, int x, int y, int width, int height)
    : QWidget(parent), m_Associate(associate), m_Up(new QToolButton(this)),
      m_Down(new QToolButton(this)) {
    setGeometry(x, y, width, height);
    const int upper = height / 2;
    m_Up->setGeometry(0, 0, width, upper);
    m_Down->setGeometry(0, upper, width, height - upper);
    m_Up->setArrowType(Qt::UpArrow);
    m_Down->setArrowType(Qt::DownArrow);
    m_Up->setAccessibleName(TrQ("erhöhen"));
    m_Down->setAccessibleName(TrQ("verringern"));
    for (QToolButton* button : {m_Up, m_Down}) {
        // Tab reaches the arrows and Space presses them; a click leaves the focus where it is.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoRepeat(true);
    }
    connect(m_Up, &QToolButton::clicked, this, [this] { Press(btNext); });
    connect(m_Down, &QToolButton::clicked, this, [this] { Press(btPrev); });
    SetPosition(0);
}

void TUpDown::SetPosition(int position) {
    m_State.m_Position = position;
    if (m_Associate)
        m_Associate->setText(QString::number(position));
}

void TUpDown::Press(EButton button) {
    if (!isEnabled())
        return;
    if (m_State.Press(button == btNext) == 0)
        return;
    SetPosition(m_State.m_Position);
    emit Click(button);
}
