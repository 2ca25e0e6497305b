// The ant of the walks the user watches ("Test") or steers ("Selber
// Ameise"), as the pages draw it; the walks themselves are the pages'
// controllers' (Test.cpp, Self.cpp).
#include "Bridge.h"
#include "core/Ant.h"
#include "core/Trail.h"

enum EWalkInfo : int { WALK_ROW, WALK_COL, WALK_HEADING, WALK_STATE, WALK_VIEW };

ZORBEL_EXPORT int WalkInfo(int what) {
    switch (what) {
    case WALK_ROW:
        return g_Ant.m_Row;
    case WALK_COL:
        return g_Ant.m_Col;
    case WALK_HEADING:
        return g_Ant.m_Heading;
    case WALK_STATE:
        return g_Ant.m_State;
    default:
        return g_Ant.GetView(g_Trail);
    }
}
