#include "Bridge.h"

#include <utility>

namespace {
std::string g_Result;
} // namespace

int SetResult(std::string bytes) {
    g_Result = std::move(bytes);
    return static_cast<int>(g_Result.size());
}

ZORBEL_EXPORT const char* ResultBytes() {
    return g_Result.data();
}

ZORBEL_EXPORT int ResultSize() {
    return static_cast<int>(g_Result.size());
}
