#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The one face of the program: Arial (or its metric twin Liberation Sans).
QFont ArialFont(int pixelSize, bool bold = false);

struct CColors {
    QColor m_Text;
    QColor m_Background;
};

// Controls placed at fixed positions, as the window's layout tables give them.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QFont& font);
void SetColors(QWidget* control, const CColors& colors);
QLineEdit* MakeReadOnlyEdit(QWidget* parent, int x, int y, int width, int height, const QFont& font,
                            const CColors& colors);
QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int width,
                        int height, const QFont& font);
QRadioButton* MakeRadio(QWidget* parent, const QString& caption, int x, int y, int width,
                        int height, const QFont& font);
