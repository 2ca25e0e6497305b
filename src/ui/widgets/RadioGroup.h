#pragma once
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed column of radio buttons that reports the chosen item's index.
// Without a choice the index is -1; a choice made by the program reports nothing.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QStringList& items, int x, int y, int width, int height,
                const QFont& font);

    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return m_Items[index]; }

signals:
    // The user clicked an item.
    void Click();

private:
    QButtonGroup* m_Group;
    std::vector<QRadioButton*> m_Items;
};
