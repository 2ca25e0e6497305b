#include "ui/widgets/PageKey.h"

#include <Qt>

EPageKey PageKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Up:
        return EPageKey::Up;
    case Qt::Key_Down:
        return EPageKey::Down;
    case Qt::Key_Left:
        return EPageKey::Left;
    case Qt::Key_Right:
        return EPageKey::Right;
    case Qt::Key_Space:
        return EPageKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EPageKey::Enter;
    case Qt::Key_PageUp:
        return EPageKey::PageUp;
    case Qt::Key_PageDown:
        return EPageKey::PageDown;
    default:
        return EPageKey::Other;
    }
}
