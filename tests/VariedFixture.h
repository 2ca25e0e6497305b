#pragma once
#include <gtest/gtest.h>

#include "lab/VariedParameter.h"

// A --vary option the test takes to be right; a failure where it is not.
inline CVaried Varied(const char* text) {
    std::string error;
    const std::optional<CVaried> varied = ParseVaried(text, error);
    EXPECT_TRUE(varied) << text << ": " << error;
    return varied.value_or(CVaried{});
}
