#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/EvAnt.h"

// The trail compiled for the fitness walk. A walk position is one entry
// holding the cell (row x 32 + col), the heading and the view from there.
// One table load per step, indexed by the cell and the new heading, gives the
// next position together with its view.
class CWalkTables {
public:
    // Rebuilds only when the trail's marks or stages differ from the last build.
    void Update(const CTrail& trail);

    static constexpr int POSES = SIZE_FIELD * SIZE_FIELD * 4;
    // The entry after moving from a cell in a new heading: cell x 4 + heading.
    std::vector<std::uint32_t> m_Next = std::vector<std::uint32_t>(POSES);
    std::uint32_t m_StartEntry = 0;
    // Per stage in order, then one that cannot be reached and ends the walk:
    // the cell's bits of an entry, and the walk's progress while heading for
    // it (bits 0-31 the stage index, 32-63 the steps its budget allows after
    // the step that reached the stage before); the progress has one entry
    // more, which a step towards the stage that cannot be reached reads.
    std::vector<std::uint32_t> m_Keys;
    std::vector<std::uint64_t> m_Progress;

private:
    bool m_bBuilt = false;
    std::uint8_t m_Marks[SIZE_FIELD][SIZE_FIELD] = {};
    std::vector<CStage> m_Stages;
};

// Where a walk stopped: what the ant and the trail hold after it.
struct CWalkEnd {
    std::int32_t m_State = 0;
    std::int32_t m_Row = 0;
    std::int32_t m_Col = 0;
    std::int8_t m_Heading = 0;
    std::int32_t m_StageIndex = 0;

    bool operator==(const CWalkEnd&) const = default;
};

// Hands out the individuals of one evaluation to the walks of several
// threads, a few at a time, so that the threads finish together.
class CWalkQueue {
public:
    CWalkQueue() = default;
    CWalkQueue(CEvAnt* const* begin, CEvAnt* const* end, int parts = 1) {
        Reset(begin, end, parts);
    }
    // The individuals split into one contiguous part per thread, so that a
    // thread walks the same genomes as last time while the parts last. The
    // parts' memory is kept for the next evaluation.
    void Reset(CEvAnt* const* begin, CEvAnt* const* end, int parts = 1);
    // The next individuals to walk, [first, last), from the part first and
    // then from the others; false when none is left.
    bool Take(int part, CEvAnt* const*& first, CEvAnt* const*& last);
    const CEvAnt* Last() const { return m_nCount > 0 ? m_pBegin[m_nCount - 1] : nullptr; }

private:
    static constexpr std::ptrdiff_t BLOCK = 8;
    struct alignas(64) CPart {
        std::atomic<std::ptrdiff_t> m_nNext{0};
        std::ptrdiff_t m_nEnd = 0;
    };
    CEvAnt* const* m_pBegin = nullptr;
    std::ptrdiff_t m_nCount = 0;
    int m_nParts = 0;
    int m_nCapacity = 0;
    std::unique_ptr<CPart[]> m_pParts;
};

// Walks the individuals it takes from the queue over their packed bytes and
// sets each one's fitness, and with record its walk's record (otherwise the
// record says it holds no walk; every genome must have one to record); with
// marking, bit 7 of every byte a walk applied is set. The walk of the queue's
// last individual reports where it stopped in last, which is left alone
// otherwise. Several walks are interleaved so that their chains of dependent
// loads overlap.
// Gives the number of steps walked.
std::int64_t WalkPopulation(const CWalkTables& tables, CWalkQueue& queue, bool markUsed,
                            CWalkEnd& last, int part = 0, bool record = false);

// The walk done literally: unpack into a genome of its own, step an ant of its
// own on the trail, pack back; the trail's current stage stays where it was.
// The reference the fast walk must equal, end included: where the ant stopped
// and the stage it was heading for, or all 0 on a trail without stages.
std::int32_t LiteralFitnessWalk(const CTrail& trail, std::uint8_t* genome, std::int32_t length,
                                bool markUsed, std::int64_t& steps, CWalkEnd& end);
// The same with a genome to unpack into that the caller keeps for many walks,
// so that a walk costs what its steps cost.
std::int32_t LiteralFitnessWalk(const CTrail& trail, std::uint8_t* genome, std::int32_t length,
                                bool markUsed, std::int64_t& steps, CWalkEnd& end, CGen& scratch);
