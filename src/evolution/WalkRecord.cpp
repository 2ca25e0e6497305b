#include "evolution/WalkRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/VectorClones.h"

namespace {
using CBlock = std::uint8_t __attribute__((vector_size(CEvAnt::RECORD_BLOCK)));
using CSignedBlock = std::int8_t __attribute__((vector_size(CEvAnt::RECORD_BLOCK)));
using CWords = std::uint64_t __attribute__((vector_size(CEvAnt::RECORD_BLOCK)));

// Everything is inlined into the clones, so that it runs on their vectors;
// the vectors pass by address only, as the clones' calls would pass them
// differently from the default build's.
[[gnu::always_inline]] inline void Load(CBlock& block, const std::uint8_t* bytes) {
    std::memcpy(&block, bytes, sizeof block);
}

[[gnu::always_inline]] inline void Store(std::uint8_t* bytes, const CBlock& block) {
    std::memcpy(bytes, &block, sizeof block);
}

[[gnu::always_inline]] inline bool Repeats(const CEvAnt& child, const CEvAnt& parent,
                                           std::int32_t blocks) {
    CBlock differs = {};
    for (std::int32_t b = 0; b < blocks; ++b) {
        CBlock record, genome;
        Load(record, parent.Record() + b * CEvAnt::RECORD_BLOCK);
        Load(genome, child.Genome() + b * CEvAnt::RECORD_BLOCK);
        // 0xFF at the rules the record's walk applied.
        const auto applied = reinterpret_cast<CBlock>(reinterpret_cast<CSignedBlock>(record) < 0);
        differs |= (genome ^ record) & applied;
    }
    const CWords words = reinterpret_cast<CWords>(differs & 0x7F);
    return ((words[0] | words[1] | words[2] | words[3]) == 0) & (parent.m_Walk.m_nSteps >= 0);
}

// Without a branch on whether a record fits, which no predictor foresees: a
// child is given a record in any case, which its walk replaces. A loop for
// each length of record, so that its blocks are unrolled.
template <std::int32_t Blocks>
[[gnu::always_inline]] inline std::int64_t
TakeWalks(CEvAnt* children, std::int32_t count, const CEvAnt* parents, const CParentPair* origins,
          bool markUsed, CEvAnt** toWalk, std::size_t& walks) {
    std::int64_t steps = 0;
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        CEvAnt& child = children[i];
        const std::int32_t a = origins[i].m_nFirst;
        const std::int32_t b = origins[i].m_nSecond;
        const bool byFirst = Repeats(child, parents[a], Blocks);
        const bool repeated = byFirst | Repeats(child, parents[b], Blocks);
        // Arithmetic, as the compiler would branch on a choice.
        const CEvAnt& walked = parents[b ^ ((a ^ b) & -static_cast<std::int32_t>(byFirst))];
        const CBlock keep = CBlock{} - static_cast<std::uint8_t>(repeated);
        for (std::int32_t k = 0; k < Blocks; ++k) {
            CBlock record;
            Load(record, walked.Record() + k * CEvAnt::RECORD_BLOCK);
            Store(child.Record() + k * CEvAnt::RECORD_BLOCK, record);
            if (markUsed) {
                std::uint8_t* const bytes = child.Genome() + k * CEvAnt::RECORD_BLOCK;
                CBlock genome;
                Load(genome, bytes);
                Store(bytes, genome | (record & keep & 0x80));
            }
        }
        child.m_Walk = walked.m_Walk;
        child.m_nFitness = walked.m_Walk.m_nFitness;
        steps += walked.m_Walk.m_nSteps & -static_cast<std::int64_t>(repeated);
        toWalk[walks] = &child;
        walks += !repeated;
    }
    return steps;
}
} // namespace

ZORBEL_VECTOR_CLONES
std::int64_t TakeRepeatedWalks(CEvAnt* children, std::int32_t count, const CEvAnt* parents,
                               const CParentPair* origins, bool markUsed,
                               std::vector<CEvAnt*>& toWalk) {
    toWalk.resize(static_cast<std::size_t>(count));
    if (count == 0)
        return 0;
    static_assert(CEvAnt::RecordLength(CEvAnt::MOST_RECORDED) <= 2 * CEvAnt::RECORD_BLOCK);
    const bool oneBlock = CEvAnt::RecordLength(children[0].Length()) == CEvAnt::RECORD_BLOCK;
    std::size_t walks = 0;
    const std::int64_t steps =
        oneBlock ? TakeWalks<1>(children, count, parents, origins, markUsed, toWalk.data(), walks)
                 : TakeWalks<2>(children, count, parents, origins, markUsed, toWalk.data(), walks);
    // Its walk reports where it stopped.
    toWalk[walks++] = &children[count - 1];
    toWalk.resize(walks);
    return steps;
}

void CRecordingChoice::Took(std::int64_t spared, std::int32_t blocks, std::int32_t individuals) {
    m_bPay = spared >= SPARED_STEPS_PER_BLOCK * blocks * individuals;
    m_nTrialAfter = m_bPay ? 0 : std::clamp(2 * m_nTrialAfter, FIRST_TRIAL_AFTER, LAST_TRIAL_AFTER);
}

bool CRecordingChoice::Records() {
    if (m_bPay || ++m_nUnrecorded >= m_nTrialAfter) {
        m_nUnrecorded = 0;
        return true;
    }
    return false;
}
