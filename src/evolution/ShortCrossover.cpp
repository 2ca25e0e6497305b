#include "evolution/ShortCrossover.h"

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

// The draws this child takes, or 0 where its eight segments end before the
// child does. Bytes past the child up to 32 are overwritten, which the slack
// allows from 16 bytes on.
__attribute__((target("avx2"))) std::size_t
CrossShort(const std::uint8_t* first, const std::uint8_t* second, std::uint8_t* child,
           __m256i length, const CMasks& masks, const std::uint32_t* states) {
    // Segment k + 1 starts at ends[k], the sum of the lengths up to k, here
    // in the bits the draws have them in: the next child waits on the sums.
    __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(states + 1));
    ends = _mm256_and_si256(ends, _mm256_set1_epi32(15 << 16));
    ends = _mm256_add_epi32(ends, _mm256_slli_si256(ends, 4));
    ends = _mm256_add_epi32(ends, _mm256_slli_si256(ends, 8));
    ends = _mm256_add_epi32(
        ends, _mm256_shuffle_epi32(_mm256_permute2x128_si256(ends, ends, 0x08), 0xFF));
    // The child ends with the first segment that runs past it.
    const unsigned past = static_cast<unsigned>(
        _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(ends, length))));
    if (past == 0) [[unlikely]]
        return 0;
    // A byte comes from the second parent where an odd number of segments
    // ended at or before it: per segment the bits from its end on (none for an
    // end of 32 or more, as the shift gives), folded by xor. The segments after
    // the last one only flip bytes beyond the child.
    __m256i second_bits = _mm256_sllv_epi32(_mm256_set1_epi32(-1), _mm256_srli_epi32(ends, 16));
    second_bits =
        _mm256_xor_si256(second_bits, _mm256_permute2x128_si256(second_bits, second_bits, 0x01));
    second_bits = _mm256_xor_si256(second_bits, _mm256_shuffle_epi32(second_bits, 0x4E));
    second_bits = _mm256_xor_si256(second_bits, _mm256_shuffle_epi32(second_bits, 0xB1));
    // An odd first draw starts with the second parent.
    const __m256i start = _mm256_set1_epi32(static_cast<int>(states[0]));
    second_bits =
        _mm256_xor_si256(second_bits, _mm256_srai_epi32(_mm256_slli_epi32(start, 15), 31));
    // Bit b of the mask to all of byte b.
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
                                              CDrawAhead& draws) {
    const __m256i length = _mm256_set1_epi32(children[0].Length() << 16);
    const CDrawModulo pick = parent; // a copy, which the children's bytes cannot alias
    const CMasks masks = MakeMasks();
    int ready = 0;
    const std::uint32_t* next = draws.TakeReady(ready).States();
    const std::uint32_t* end = next + ready;
    for (CEvAnt* child = children; child != children + count; ++child) {
        int a = 0, b = 0;
        do {
            if (end - next < MOST_DRAWS) [[unlikely]] {
                draws.PutBack(static_cast<int>(end - next));
                next = draws.TakeReady(ready).States();
                end = next + ready;
            }
            a = pick(CRandom::Value(next[0]));
            b = pick(CRandom::Value(next[1]));
            next += 2;
        } while (a == b);
        const std::size_t taken = CrossShort(parents[a].Genome(), parents[b].Genome(),
                                             child->Genome(), length, masks, next);
        if (taken != 0) [[likely]] {
            next += taken;
            continue;
        }
        draws.PutBack(static_cast<int>(end - next));
        CEvAnt::Crossover(parents[a], parents[b], *child, draws);
        next = draws.TakeReady(ready).States();
        end = next + ready;
    }
    draws.PutBack(static_cast<int>(end - next));
}
} // namespace

bool CrossShortGenomes(const CEvAnt* parents, const CDrawModulo& parent, CEvAnt* children,
                       std::size_t count, CDrawAhead& draws) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (count == 0 || children[0].Length() < 16 || children[0].Length() > 32 || !avx2)
        return false;
    CrossAll(parents, parent, children, count, draws);
    return true;
}

#else

bool CrossShortGenomes(const CEvAnt*, const CDrawModulo&, CEvAnt*, std::size_t, CDrawAhead&) {
    return false;
}

#endif
