#pragma once
#include <array>
#include <cstdint>

#include "core/Gen.h"
#include "core/Trail.h"

// Process-wide switch of the menu "Regelbenutzung markieren".
extern bool g_MarkRuleUsage;

class CCanvas;

class CAnt {
public:
    // The window that holds the pictures of the eight views lends them to the
    // ant; all null again when it goes.
    using CViewPictures = std::array<const CCanvas*, ANT_VIEWS>;
    static void SetViewPictures(const CViewPictures& pictures) { s_ViewPictures = pictures; }

    void Init() {
        m_State = 0;
        m_Row = 0;
        m_Col = 0;
        m_Heading = 0;
    }

    // View, rule of the old state, new state, then turn and move. Marking sets
    // the rule's used flag only; showing the genome as modified is the caller's.
    void Step(const CTrail& trail, CGen& genome, bool markUsed) {
        const int view = GetView(trail);
        ZORBEL_ASSERT(view < ANT_VIEWS, "Ant");
        CRule& rule = genome.Rule(m_State, view);
        if (markUsed) [[unlikely]]
            rule.m_Used = 1;
        m_State = rule.m_NextState;
        ZORBEL_ASSERT(m_State < genome.GetNumStates(), "Ant");
        TurnAndMove(rule.m_Turn);
    }

    void TurnAndMove(int turn) {
        m_Heading = static_cast<std::int8_t>((m_Heading + turn) & 3);
        switch (m_Heading) {
        case 0:
            m_Col = (m_Col + 1) & (SIZE_FIELD - 1);
            break;
        case 1:
            m_Row = (m_Row + SIZE_FIELD - 1) & (SIZE_FIELD - 1);
            break;
        case 2:
            m_Col = (m_Col + SIZE_FIELD - 1) & (SIZE_FIELD - 1);
            break;
        default:
            m_Row = (m_Row + 1) & (SIZE_FIELD - 1);
            break;
        }
    }

    int GetView(const CTrail& trail) const { return trail.GetView(m_Row, m_Col, m_Heading); }

    // The picture of the view in front of the ant.
    const CCanvas& GetViewImage(const CTrail& trail) const {
        const int view = GetView(trail);
        if (view < 0 || view >= ANT_VIEWS || s_ViewPictures[view] == nullptr)
            ZORBEL_ASSERT(false, "Ant");
        return *s_ViewPictures[view];
    }

    std::int32_t m_State = 0;
    std::int32_t m_Row = 0;
    std::int32_t m_Col = 0;
    std::int8_t m_Heading = 0; // 0 east, 1 north, 2 west, 3 south

private:
    static inline CViewPictures s_ViewPictures{};
};

// The one ant of every walk: fitness walks, the test walk and the steered walk.
extern CAnt g_Ant;
