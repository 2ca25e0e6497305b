#pragma once
#include <cstdint>

#include "platform/Random.h"

// A few draws taken from a block at once, for a caller that knows how many
// it needs: reading them checks nothing.
class CDrawRun {
public:
    explicit CDrawRun(const std::uint32_t* states) : m_pNext(states) {}
    int Draw() { return CRandom::Value(*m_pNext++); }
    // The generator states of the draws not yet read, for loops over many.
    const std::uint32_t* States() const { return m_pNext; }

private:
    const std::uint32_t* m_pNext;
};

// The draws of a generator computed a block ahead and given out in the same
// order. Within a block each of 64 interleaved sequences jumps 64 steps at
// once (state x a^64 + c_64), so the states do not wait on one another and
// fill the vector units.
// Nothing else may draw from the generator meanwhile; at the end it stands
// after the last draw given out, as if every draw had been made by it.
class CDrawAhead {
public:
    explicit CDrawAhead(CRandom& random) : m_Random(random), m_State(random.GetState()) {}
    CDrawAhead(const CDrawAhead&) = delete;
    CDrawAhead& operator=(const CDrawAhead&) = delete;
    ~CDrawAhead() { m_Random.SetState(m_nNext == 0 ? m_State : m_States[m_nNext - 1]); }

    int Draw() { return Take(1).Draw(); }
    // The next count draws (at most BLOCK), to be read in order.
    CDrawRun Take(int count) {
        if (m_nFilled - m_nNext < count) [[unlikely]]
            Refill();
        const std::uint32_t* const states = m_States + m_nNext;
        m_nNext += count;
        return CDrawRun(states);
    }

    // Every draw computed and not yet given out, at least LANES of them, for a
    // caller that does not know how many it needs and puts back the rest.
    CDrawRun TakeReady(int& count) {
        if (m_nFilled - m_nNext < LANES) [[unlikely]]
            Refill();
        count = m_nFilled - m_nNext;
        return Take(count);
    }

    // Puts back the last count draws taken, unread, to be given out again.
    void PutBack(int count) { m_nNext -= count; }

    // For a caller that keeps the draws it took as [next, end) in registers:
    // those not yet read go back, and every draw computed, at least LANES of
    // them, becomes the new [next, end).
    void RetakeReady(const std::uint32_t*& next, const std::uint32_t*& end) {
        PutBack(static_cast<int>(end - next));
        int ready = 0;
        next = TakeReady(ready).States();
        end = next + ready;
    }

    static constexpr int LANES = 64;
    static constexpr int BLOCK = 1024;

private:
    // Moves the states not yet given out to the front and computes the rest.
    void Refill();

    CRandom& m_Random;
    std::uint32_t m_State; // the generator's state before m_States[0]
    int m_nNext = 0;
    int m_nFilled = 0;
    alignas(64) std::uint32_t m_States[BLOCK];
};
