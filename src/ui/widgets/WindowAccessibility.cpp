#include "ui/widgets/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QTableView>

namespace {
// Every widget made without a parent is a window until it gets one, so the
// windows are marked.
const char* const WINDOW_MARK = "zorbelWindow";

// The role follows the window's flags, which a window may set after its title.
class CWindowFace : public QAccessibleWidget {
public:
    explicit CWindowFace(QWidget* window) : QAccessibleWidget(window) {}
    QAccessible::Role role() const override {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Qt names a drop-down list on Linux by its current item and leaves the
// label to a relation; this one is named as other controls are, by its
// label, with the current item as its value and the list as its child.
class CComboBoxFace : public QAccessibleWidget {
public:
    explicit CComboBoxFace(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* Face(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(WINDOW_MARK).toBool())
        return new CWindowFace(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
        return new CComboBoxFace(combo);
    return nullptr;
}

class CCellHider : public QObject {
public:
    explicit CCellHider(QTableView* table) : QObject(table), m_pTable(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const bool hidden = event->type() == QEvent::Hide;
            const int rows = m_pTable->model() ? m_pTable->model()->rowCount() : 0;
            for (int row = 0; row < rows; ++row)
                m_pTable->setRowHidden(row, hidden);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* m_pTable;
};
} // namespace

void InstallWindowAccessibility() {
    QAccessible::installFactory(Face);
}

void PresentAsWindow(QWidget* window) {
    window->setProperty(WINDOW_MARK, true);
}

void HideCellsWhileHidden(QTableView* table) {
    table->installEventFilter(new CCellHider(table));
}
