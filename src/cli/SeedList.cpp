#include "cli/SeedList.h"

std::string SeedList(const std::vector<std::int32_t>& seeds) {
    std::string list;
    for (std::size_t i = 0; i < seeds.size();) {
        std::size_t last = i;
        while (last + 1 < seeds.size() && seeds[last + 1] == seeds[last] + 1)
            ++last;
        list += (list.empty() ? "" : ", ") + std::to_string(seeds[i]);
        if (last > i)
            list += "–" + std::to_string(seeds[last]);
        i = last + 1;
    }
    return list;
}
