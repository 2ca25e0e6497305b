#include "lab/SignificanceTests.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
double LogChoose(std::int64_t n, std::int64_t k) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}
} // namespace

double FisherExactTwoSided(std::int64_t successesA, std::int64_t runsA, std::int64_t successesB,
                           std::int64_t runsB) {
    if (runsA <= 0 || runsB <= 0)
        return 1;
    const std::int64_t successes = successesA + successesB;
    const std::int64_t runs = runsA + runsB;
    // The hypergeometric probability of x successes in A.
    const auto logP = [&](std::int64_t x) {
        return LogChoose(successes, x) + LogChoose(runs - successes, runsA - x) -
               LogChoose(runs, runsA);
    };
    const double observed = logP(successesA);
    // Tables as likely as the one seen, up to rounding, count as no more likely.
    const double limit = observed + 1e-7;
    double p = 0;
    for (std::int64_t x = std::max<std::int64_t>(0, runsA - (runs - successes));
         x <= std::min(successes, runsA); ++x)
        if (const double logPx = logP(x); logPx <= limit)
            p += std::exp(logPx);
    return std::min(1.0, p);
}

std::vector<double> HolmAdjusted(const std::vector<double>& pValues) {
    std::vector<std::size_t> order(pValues.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&pValues](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
    std::vector<double> adjusted(pValues.size());
    double previous = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double scaled = static_cast<double>(order.size() - k) * pValues[order[k]];
        previous = std::min(1.0, std::max(previous, scaled));
        adjusted[order[k]] = previous;
    }
    return adjusted;
}
