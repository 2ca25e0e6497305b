#include "lab/study/SignificanceTests.h"

#include <algorithm>
#include <numeric>

double FisherExactTwoSided(std::int64_t successesA, std::int64_t runsA, std::int64_t successesB,
                           std::int64_t runsB) {
    if (runsA <= 0 || runsB <= 0)
        return 1;
    // The tables with these margins, by x, A's successes, weighed by their
    // hypergeometric probability relative to the likeliest: a product of
    // ratios from it, so that none overflows and every machine rounds alike.
    const double k = static_cast<double>(successesA + successesB);
    const double n = static_cast<double>(runsA);
    const double others = static_cast<double>(runsB) - k; // failures beyond B's runs
    const std::int64_t low =
        std::max<std::int64_t>(0, runsA - (runsA + runsB - successesA - successesB));
    const std::int64_t high = std::min(successesA + successesB, runsA);
    const std::int64_t mode = std::clamp<std::int64_t>(
        (runsA + 1) * (successesA + successesB + 1) / (runsA + runsB + 2), low, high);
    std::vector<double> weight(static_cast<std::size_t>(high - low + 1), 0);
    const auto at = [&](std::int64_t x) -> double& {
        return weight[static_cast<std::size_t>(x - low)];
    };
    at(mode) = 1;
    for (std::int64_t x = mode; x < high; ++x)
        at(x + 1) = at(x) * ((k - x) * (n - x)) / ((x + 1) * (others + x + 1));
    for (std::int64_t x = mode; x > low; --x)
        at(x - 1) = at(x) * (x * (others + x)) / ((k - x + 1) * (n - x + 1));
    // Tables as likely as the one seen, up to rounding, count as no more likely.
    const double limit = at(successesA) * (1 + 1e-7);
    double tail = 0, all = 0;
    for (const double w : weight) {
        all += w;
        if (w <= limit)
            tail += w;
    }
    return std::min(1.0, tail / all);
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
