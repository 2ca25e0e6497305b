#include "lab/DecimalDigits.h"

#include "platform/NumberConversion.h"

bool ParseDigits(std::string_view text, std::int32_t& value) {
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return StrToInt32(text, value);
}
