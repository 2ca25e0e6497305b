#include <gtest/gtest.h>

#include "lab/study/LabJson.h"

namespace {
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}
} // namespace

// The lab's files nest 5 deep; the reader takes MAX_LAB_JSON_DEPTH levels and no more.
TEST(LabJsonTest, NestingIsReadUpToItsLimitAndRefusedOnePast) {
    ASSERT_EQ(MAX_LAB_JSON_DEPTH, 8);
    std::string error;
    EXPECT_TRUE(ParseLabJson(Nested(MAX_LAB_JSON_DEPTH), error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ParseLabJson(Nested(MAX_LAB_JSON_DEPTH + 1), error));
    EXPECT_EQ(error, "tiefer als 8 Ebenen verschachtelt");
    const std::string object = R"({"a": {"b": {"c": {"d": {"e": {"f": {"g": {"h": 1}}}}}}}})";
    EXPECT_TRUE(ParseLabJson(object, error));
    EXPECT_FALSE(ParseLabJson(R"({"x": )" + object + "}", error));
}
