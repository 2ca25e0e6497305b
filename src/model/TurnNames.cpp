#include "model/TurnNames.h"

#include "platform/Assert.h"
#include "platform/Translation.h"

std::string TurnName(int turn) {
    switch (turn) {
    case 0:
        return Tr("geradeaus");
    case 1:
        return Tr("links");
    case 2:
        return Tr("zurück");
    case 3:
        return Tr("rechts");
    default:
        return Tr("keine Drehung");
    }
}

std::string MoveName(int turn) {
    switch (turn) {
    case 0:
        return Tr("geradeaus");
    case 1:
        return Tr("nach links");
    case 2:
        return Tr("zurück");
    case 3:
        return Tr("nach rechts");
    default:
        ZORBEL_ASSERT(false, "Test");
        return {};
    }
}
