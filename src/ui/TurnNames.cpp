#include "ui/TurnNames.h"
#include "ui/widgets/Translated.h"

QString TurnName(int turn) {
    switch (turn) {
    case 0:
        return TrQ("geradeaus");
    case 1:
        return TrQ("links");
    case 2:
        return TrQ("zurück");
    case 3:
        return TrQ("rechts");
    default:
        return TrQ("keine Drehung");
    }
}
