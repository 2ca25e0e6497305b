#include "ui/widgets/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

QFont ArialFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetColors(QWidget* control, const CColors& colors) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colors.m_Text);
    palette.setColor(QPalette::Text, colors.m_Text);
    palette.setColor(QPalette::Window, colors.m_Background);
    palette.setColor(QPalette::Base, colors.m_Background);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, int x, int y, int width, int height, const QFont& font,
                            const CColors& colors) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(x, y, width, height);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setTextMargins(0, 0, 0, 0);
    SetColors(edit, colors);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int width,
                        int height, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, width, height);
    button->setFont(font);
    return button;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& caption, int x, int y, int width,
                        int height, const QFont& font) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setGeometry(x, y, width, height);
    radio->setFont(font);
    return radio;
}
