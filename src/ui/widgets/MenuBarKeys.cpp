#include "ui/widgets/MenuBarKeys.h"

#include <QKeyEvent>
#include <QMenuBar>

#include "ui/widgets/PageKey.h"

namespace {
class CMenuBarArrows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An accepted override sends the key to the focus, the menu bar, as a press.
        if (event->type() == QEvent::ShortcutOverride &&
            IsArrow(PageKeyOf(static_cast<QKeyEvent*>(event)->key()))) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void KeepArrowsInMenuBar(QMenuBar* bar) {
    bar->installEventFilter(new CMenuBarArrows(bar));
}
