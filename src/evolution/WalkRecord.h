#pragma once
#include <cstdint>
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

// An empty record for the fast walk to fill.
void ClearRecord(CEvAnt& genome);
