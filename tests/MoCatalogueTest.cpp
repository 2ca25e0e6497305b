#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ModelFixture.h"
#include "platform/MoCatalogue.h"

namespace {
TEST(MoCatalogueTest, FindsWhatMsgfmtCompiledAndNothingElse) {
    CMoCatalogue catalogue;
    ASSERT_TRUE(catalogue.Take(ReadBytes(ZORBEL_CATALOGUE)));
    struct Case {
        const char* german;
        const char* english;
    } const cases[] = {
        {"Alles Löschen", "Clear all"},
        {"Erstes Etappenziel anklicken", "Click the first stage target"},
        {"Änderungen an %1 verwerfen?", "Discard the changes to %1?"},
        {"kein Text des Katalogs", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const char* found = catalogue.Find(c.german);
        if (c.english == nullptr)
            EXPECT_EQ(found, nullptr) << c.german;
        else
            EXPECT_STREQ(found, c.english) << c.german;
    }
}

TEST(MoCatalogueTest, DamagedBytesFindNothing) {
    const std::string whole = ReadBytes(ZORBEL_CATALOGUE);
    for (const std::size_t size : {std::size_t{0}, std::size_t{27}, whole.size() / 2}) {
        CMoCatalogue catalogue;
        catalogue.Take(whole.substr(0, size));
        EXPECT_EQ(catalogue.Find("Alles Löschen"), nullptr) << size;
    }
    std::string wrongMagic = whole;
    wrongMagic[0] = 'x';
    CMoCatalogue catalogue;
    EXPECT_FALSE(catalogue.Take(wrongMagic));
}
} // namespace
