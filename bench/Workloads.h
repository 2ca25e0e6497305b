#pragma once
#include <cstdint>

// The populations the benchmarks measure.
struct CWorkload {
    const char* m_Name;
    std::int32_t m_Population;
    std::int32_t m_Parents;
    int m_States;
};

inline constexpr CWorkload STANDARD{"standard", 200, 20, 4};
inline constexpr CWorkload LARGE{"pop2000_states32", 2000, 200, 32};
