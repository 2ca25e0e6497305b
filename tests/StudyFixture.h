#pragma once
#include "RunRecords.h"
#include "VariedFixture.h"
#include "lab/study/StudyResults.h"

// Two seeds of population 100, at most 6 generations. Seed 4's second run
// starts where seed 3's first run started, but for the top bit, which no
// drawn number depends on: a copy across seeds that neither seed sees alone.
inline std::uint32_t CopiedState() {
    return RunAfter(3, 1, 2, true).m_StartState ^ 0x80000000u;
}

inline CStudyResults TwoSeeds() {
    CStudyResults summary;
    summary.m_Inputs = {
        {{"file", "a.trl"}, {"sha256", "00"}}, SharedParametersOf(2), "1.2.3", {3, 4}, {}, nullptr};
    summary.m_Results = {
        {0, {3, {100, 6, {RunAfter(3, 1, 2, true), RunAfter(3, 5000, 6, false)}}}},
        {0, {4, {100, 6, {RunAfter(4, 1, 4, true), RunInState(4, CopiedState(), 5, true)}}}}};
    return summary;
}

// Mutation 2 or 8 with start genome "current" or "random", seeds 3 and 4 of
// population 100 and 6 generations. The two settings of mutation 8 hold
// runs that start from one state: no copies, as their parameters differ; the
// last setting's two seeds begin in one state, a copy.
inline CStudyResults Study() {
    CStudyResults study;
    study.m_Inputs = {{{"file", "a.trl"}, {"sha256", "00"}},
                      SharedParametersOf(1),
                      "1.2.3",
                      {3, 4},
                      {Varied("mutation=2,8"), Varied("start-genome=current,random")},
                      nullptr};
    study.m_Shard = {1, 1};
    const auto result = [](std::size_t setting, std::int32_t seed, std::int32_t generations,
                           bool succeeded) {
        return CStudyResult{setting, {seed, {100, 6, {RunAfter(seed, 1, generations, succeeded)}}}};
    };
    study.m_Results = {result(0, 3, 2, true),  result(0, 4, 6, false), result(1, 3, 6, false),
                       result(1, 4, 6, false), result(2, 3, 4, true),  result(2, 4, 1, true),
                       result(3, 3, 1, true)};
    // Seed 4 of the last setting begins where its seed 3 began, in the state
    // or the one that differs in the top bit alone, whichever it reaches
    // within the period: a copy.
    const std::uint32_t state = RunAfter(3, 1, 1, true).m_StartState;
    const std::uint32_t copy =
        CRandom::DrawsBetween(4, state) < CRandom::NUMBER_PERIOD ? state : state ^ 0x80000000u;
    study.m_Results.push_back({3, {4, {100, 6, {RunInState(4, copy, 6, false)}}}});
    return study;
}
