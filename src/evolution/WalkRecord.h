#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "evolution/EvAnt.h"
#include "evolution/ParentPair.h"

// A fitness walk depends on nothing but the rules it applies: a genome that
// agrees with a walk's record on every rule that walk applied walks it again,
// step for step, to the same fitness and end.

// Gives each of the children whose bytes agree so with the record of one of
// its two parents that parent's walk, as if it had walked it, marks included
// with markUsed; the others, and the last child always, go to toWalk in
// order. Bit 7 of a genome's bytes does not count. Gives the steps the
// records gave.
std::int64_t TakeRepeatedWalks(CEvAnt* children, std::int32_t count, const CEvAnt* parents,
                               const CParentPair* origins, bool markUsed,
                               std::vector<CEvAnt*>& toWalk);

// An empty record for the fast walk to fill; in whole blocks, which the
// compiler stores at once.
inline void ClearRecord(CEvAnt& genome) {
    const std::int32_t length = CEvAnt::RecordLength(genome.Length());
    for (std::int32_t i = 0; i < length; i += CEvAnt::RECORD_BLOCK)
        std::memset(genome.Record() + i, 0, CEvAnt::RECORD_BLOCK);
    genome.m_Walk = {};
}

// Whether a walk records: while records pay, and where they do not, again
// after a few walks to see whether they pay by then, after twice as many
// each time they still do not, up to a most.
class CRecordingChoice {
public:
    // Records pay while they spare more steps than checking and copying them
    // costs: for each block of a record a child checks, about this many
    // steps spared per individual.
    static constexpr std::int64_t SPARED_STEPS_PER_BLOCK = 3;
    static constexpr int FIRST_TRIAL_AFTER = 4;
    static constexpr int LAST_TRIAL_AFTER = 64;

    // After children took walks from the records of the walk before.
    void Took(std::int64_t spared, std::int32_t blocks, std::int32_t individuals);
    // Whether the next walk records; asked once for every walk.
    bool Records();

private:
    bool m_bPay = true;
    int m_nUnrecorded = 0;
    int m_nTrialAfter = 0;
};
