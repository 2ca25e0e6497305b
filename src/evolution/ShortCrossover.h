#pragma once
#include <cstddef>

#include "evolution/EvAnt.h"
#include "evolution/ParentPair.h"

// Every child of a generation crossed from two different parents drawn by
// `parent`, with the same draws and bytes as CEvAnt::Crossover one child at a
// time, for genomes of 2 ... 4 states on machines with 256-bit vector units:
// there a whole child is one masked blend of its parents.
// Each child's two parents go to its pair in origins.
// Returns false, having drawn nothing, where the length or the machine does
// not suit.
bool CrossShortGenomes(const CEvAnt* parents, const CDrawModulo& parent, CEvAnt* children,
                       std::size_t count, CDrawAhead& draws, CParentPair* origins);
