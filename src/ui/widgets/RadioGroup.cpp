/*
 * Lays out one radio button per item in equal rows and uses the item's position as its id in the
 * button group, so the checked id is the chosen index.
 */
#include "ui/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

TRadioGroup::TRadioGroup(QWidget* parent, const QStringList& items, int x, int y, int width,
                         int height, const QFont& font)
    : QGroupBox(parent), m_Group(new QButtonGroup(this)) {
    setGeometry(x, y, width, height);
    setFont(font);
    // An empty list would divide by zero; height 68 and three items give rows of 20.
    const int rowHeight = (height - 8) / int(std::max<qsizetype>(items.size(), 1));
    for (int k = 0; k < items.size(); ++k) {
        auto* item = new QRadioButton(items[k], this);
        item->setGeometry(8, 4 + k * rowHeight, width - 16, rowHeight);
        m_Group->addButton(item, k);
        m_Items.push_back(item);
    }
    // idClicked comes from a click, not from setChecked, so SetItemIndex emits nothing.
    connect(m_Group, &QButtonGroup::idClicked, this, [this] { emit Click(); });
}

int TRadioGroup::ItemIndex() const {
    return m_Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < int(m_Items.size()))
        m_Items[index]->setChecked(true);
}
