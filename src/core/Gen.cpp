/*
 * Holds the genome's rule table and converts it between its forms: random rules, packed bytes and
 * the document that files use. Changes of the state count go through one limiter, shared with
 * documents. Filling at random and changing the count mark the genome as modified, while the byte
 * and document conversions leave that to the caller.
 */
#include "core/Gen.h"

#include "platform/Random.h"
#include "platform/Translation.h"

CGen::CGen()
    : m_File(ToTranslate("Genom-Dateien (*.gen)|*.GEN"), "gen", ToTranslate("Genom: "), 2, false) {}

void CGen::ZeroRules() {
    for (auto& state : m_Rules)
        for (auto& rule : state)
            rule = CRule{};
}

void CGen::RandomFill(CRandom& random) {
    for (auto& state : m_Rules) {
        // Each state's eight rules come from a fresh seed drawn from the generator itself. All 32
        // states are filled, not just those in use.
        random.Seed(static_cast<std::uint32_t>(random.Draw()));
        for (auto& rule : state) {
            rule.m_Turn = static_cast<std::int8_t>(random.Draw() % 4);
            rule.m_NextState = random.Draw() % m_NoOfStates;
            rule.m_Used = 0;
        }
    }
    MarkModified();
}

namespace {
// Next states past the last state become 0; the states past it are cleared.
void LimitRules(CRule (&rules)[MAX_STATES][ANT_VIEWS], int n) {
    // With n = 4, a rule leading to state 3 stays and one leading to state 4 goes to 0.
    for (int s = 0; s < n; ++s)
        for (auto& rule : rules[s])
            if (rule.m_NextState >= n)
                rule.m_NextState = 0;
    for (int s = n; s < MAX_STATES; ++s)
        for (auto& rule : rules[s])
            rule = CRule{};
}
} // namespace

void LimitStates(CGenDocument& document, int n) {
    if (n == document.m_NoOfStates)
        return;
    document.m_NoOfStates = n;
    LimitRules(document.m_Rules, n);
}

void CGen::SetNumStates(int n) {
    if (n == m_NoOfStates)
        return;
    m_NoOfStates = n;
    LimitRules(m_Rules, n);
    MarkModified();
}

void CGen::ClearUsedFlags() {
    for (auto& state : m_Rules)
        for (auto& rule : state)
            rule.m_Used = 0;
}

void CGen::FromBytes(int n, const std::uint8_t* bytes) {
    ZORBEL_ASSERT(n <= MAX_STATES, "Gen");
    m_NoOfStates = n;
    // Bytes lie state by state, so state 2, view 3 is byte 19. States from n on keep their former
    // rules.
    for (int s = 0; s < n; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            m_Rules[s][v] = UnpackRule(bytes[s * ANT_VIEWS + v]);
}

void CGen::ToBytes(int n, std::uint8_t* bytes) {
    ZORBEL_ASSERT(n <= MAX_STATES, "Gen");
    // Packing also makes n the genome's own state count.
    m_NoOfStates = n;
    for (int s = 0; s < n; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            bytes[s * ANT_VIEWS + v] = PackRule(m_Rules[s][v]);
}

CGenDocument CGen::ToDocument() const {
    CGenDocument document;
    document.m_NoOfStates = m_NoOfStates;
    // The used flags travel along, so a saved file can show them.
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            document.m_Rules[s][v] = m_Rules[s][v];
    return document;
}

void CGen::TakeDocument(const CGenDocument& document) {
    m_NoOfStates = document.m_NoOfStates;
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            m_Rules[s][v] = document.m_Rules[s][v];
}
