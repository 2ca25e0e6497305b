#include "evolution/ShortCrossover.h"

#include <cstddef>
#include <cstdint>

#include "platform/VectorClones.h"

#if ZORBEL_VECTOR_TARGETS
#include <immintrin.h>

namespace {
// Eight segment lengths cover at least 32 bytes nearly always; the rare child
// they do not cover is crossed one segment at a time.
constexpr int SEGMENTS = 8;
// The parent pair, the first parent and the segments.
constexpr int MOST_DRAWS = 2 + 1 + SEGMENTS;

// The byte masks a child needs, made once: the compiler would rather build
// them anew for every child than keep them in registers, unless it cannot see
// what they hold.
struct CMasks {
    __m256i m_Spread; // bit b of the byte mask to byte b
    __m256i m_Bit;
    __m256i m_Unused;
};

__attribute__((target("avx2"))) CMasks MakeMasks() {
    CMasks masks{_mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                  2, 2, 3, 3, 3, 3, 3, 3, 3, 3),
                 _mm256_set1_epi64x(0x8040201008040201), _mm256_set1_epi8(0x7F)};
    asm("" : "+x"(masks.m_Spread), "+x"(masks.m_Bit), "+x"(masks.m_Unused));
    return masks;
}

// The running sums of the draws' segment lengths (draw % 16) from a block of
// draws, made a little ahead of the children: with them a child's segment
// ends are one subtraction, and the next child waits only on a comparison of
// them instead of on sums of its own.
struct CLengthSums {
    const std::uint32_t* m_pStates;
    std::ptrdiff_t m_nSummed; // m_Sums[0 ... m_nSummed] hold
    __m256i m_Last;           // m_Sums[m_nSummed] in every lane
    // m_Sums[i]: the sum of the lengths of the draws before draw i.
    alignas(32) std::int32_t m_Sums[CDrawAhead::BLOCK + 1];
};

__attribute__((target("avx2"))) void StartSums(CLengthSums& sums, const std::uint32_t* states) {
    sums.m_pStates = states;
    sums.m_nSummed = 0;
    sums.m_Last = _mm256_setzero_si256();
    sums.m_Sums[0] = 0;
}

// Sums a run of draws at a time once a child comes within LEAD of the last
// sum, so that no child waits on sums still being stored, and the loop runs a
// fixed number of times. Reads up to RUN - 1 draws past the sum asked for.
constexpr std::ptrdiff_t RUN = 4 * SEGMENTS;
constexpr std::ptrdiff_t LEAD = 2 * SEGMENTS;
// The draws a child may read from the block, sums included, which every
// fresh block has.
constexpr std::ptrdiff_t DRAWS_READ = MOST_DRAWS + LEAD + RUN - 1;
static_assert(DRAWS_READ <= CDrawAhead::LANES);

__attribute__((target("avx2"))) void SumAhead(CLengthSums& sums, std::ptrdiff_t index) {
    while (sums.m_nSummed < index + LEAD) {
#pragma GCC unroll 4
        for (std::ptrdiff_t k = 0; k < RUN; k += SEGMENTS) {
            __m256i x = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(sums.m_pStates + sums.m_nSummed));
            x = _mm256_and_si256(_mm256_srli_epi32(x, 16), _mm256_set1_epi32(15));
            x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
            x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
            x = _mm256_add_epi32(x,
                                 _mm256_shuffle_epi32(_mm256_permute2x128_si256(x, x, 0x08), 0xFF));
            x = _mm256_add_epi32(x, sums.m_Last);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums.m_Sums + sums.m_nSummed + 1), x);
            sums.m_Last = _mm256_permutevar8x32_epi32(x, _mm256_set1_epi32(SEGMENTS - 1));
            sums.m_nSummed += SEGMENTS;
        }
    }
}

// The draws the child takes whose first parent is drawn at `at`, or 0 where
// its eight segments end before the child does. Bytes past the child up to 32
// are overwritten, which the slack allows from 16 bytes on.
__attribute__((target("avx2"))) std::size_t
CrossShort(const std::uint8_t* first, const std::uint8_t* second, std::uint8_t* child,
           __m256i length, const CMasks& masks, const CLengthSums& sums, std::ptrdiff_t at) {
    // Segment k + 1 starts at ends[k], the sum of the lengths up to k.
    const __m256i before = _mm256_set1_epi32(sums.m_Sums[at + 1]);
    const __m256i after =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums.m_Sums + at + 2));
    // The child ends with the first segment that runs past it.
    const unsigned past = static_cast<unsigned>(_mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_cmpgt_epi32(after, _mm256_add_epi32(before, length)))));
    if (past == 0) [[unlikely]]
        return 0;
    const __m256i ends = _mm256_sub_epi32(after, before);
    // A byte comes from the second parent where an odd number of segments
    // ended at or before it: per segment the bits from its end on (none for an
    // end of 32 or more, as the shift gives), folded by xor. The segments after
    // the last one only flip bytes beyond the child.
    __m256i second_bits = _mm256_sllv_epi32(_mm256_set1_epi32(-1), ends);
    second_bits =
        _mm256_xor_si256(second_bits, _mm256_permute2x128_si256(second_bits, second_bits, 0x01));
    second_bits = _mm256_xor_si256(second_bits, _mm256_shuffle_epi32(second_bits, 0x4E));
    second_bits = _mm256_xor_si256(second_bits, _mm256_shuffle_epi32(second_bits, 0xB1));
    // An odd first draw starts with the second parent.
    const __m256i start = _mm256_set1_epi32(static_cast<int>(sums.m_pStates[at]));
    second_bits =
        _mm256_xor_si256(second_bits, _mm256_srai_epi32(_mm256_slli_epi32(start, 15), 31));
    const __m256i from_second = _mm256_cmpeq_epi8(
        _mm256_and_si256(_mm256_shuffle_epi8(second_bits, masks.m_Spread), masks.m_Bit),
        masks.m_Bit);
    const __m256i bytes = _mm256_blendv_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first)),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(second)), from_second);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(child), _mm256_and_si256(bytes, masks.m_Unused));
    // The first parent, the segments inside the child and the last one.
    return 2 + static_cast<std::size_t>(__builtin_ctzll(past));
}

// The draws stay in a register from child to child and go back to the
// generator only for a child crossed one segment at a time.
__attribute__((target("avx2"))) void CrossAll(const CEvAnt* parents, const CDrawModulo& parent,
                                              CEvAnt* children, std::size_t count,
                                              CDrawAhead& draws, CParentPair* origins) {
    const __m256i length = _mm256_set1_epi32(children[0].Length());
    const CDrawModulo pick = parent; // a copy, which the children's bytes cannot alias
    const CMasks masks = MakeMasks();
    CLengthSums sums;
    const std::uint32_t* next = nullptr;
    const std::uint32_t* end = nullptr;
    draws.RetakeReady(next, end);
    StartSums(sums, next);
    for (CEvAnt* child = children; child != children + count; ++child) {
        const auto [a, b] = DrawParentPair(pick, next, [&] {
            if (end - next < DRAWS_READ) [[unlikely]] {
                draws.RetakeReady(next, end);
                StartSums(sums, next);
            }
        });
        origins[child - children] = {a, b};
        const std::ptrdiff_t at = next - sums.m_pStates;
        SumAhead(sums, at + 1 + SEGMENTS);
        const std::size_t taken = CrossShort(parents[a].Genome(), parents[b].Genome(),
                                             child->Genome(), length, masks, sums, at);
        if (taken != 0) [[likely]] {
            next += taken;
            continue;
        }
        draws.PutBack(static_cast<int>(end - next));
        next = end; // every unread draw given back
        CEvAnt::Crossover(parents[a], parents[b], *child, draws);
        draws.RetakeReady(next, end);
        StartSums(sums, next);
    }
    draws.PutBack(static_cast<int>(end - next));
}
} // namespace

bool CrossShortGenomes(const CEvAnt* parents, const CDrawModulo& parent, CEvAnt* children,
                       std::size_t count, CDrawAhead& draws, CParentPair* origins) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (count == 0 || children[0].Length() < 16 || children[0].Length() > 32 || !avx2)
        return false;
    CrossAll(parents, parent, children, count, draws, origins);
    return true;
}

#else

bool CrossShortGenomes(const CEvAnt*, const CDrawModulo&, CEvAnt*, std::size_t, CDrawAhead&,
                       CParentPair*) {
    return false;
}

#endif
