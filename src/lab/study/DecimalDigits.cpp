#include "lab/study/DecimalDigits.h"

#include <algorithm>

#include "platform/NumberConversion.h"

bool IsDecimalDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ParseDigits(std::string_view text, std::int32_t& value) {
    if (!IsDecimalDigits(text))
        return false;
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.size() - first <= 9 && StrToInt32(text.substr(first), value);
}
