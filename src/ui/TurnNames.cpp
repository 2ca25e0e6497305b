#include "ui/TurnNames.h"

QString TurnName(int turn) {
    switch (turn) {
    case 0:
        return QStringLiteral("geradeaus");
    case 1:
        return QStringLiteral("links");
    case 2:
        return QStringLiteral("zurück");
    case 3:
        return QStringLiteral("rechts");
    default:
        return QStringLiteral("keine Drehung");
    }
}
