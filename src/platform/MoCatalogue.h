#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A catalogue compiled by msgfmt, read from its bytes: for a program without
// the C library's gettext, such as the web page's engine.
class CMoCatalogue {
public:
    // False for bytes that are no catalogue; the catalogue then finds nothing.
    bool Take(std::string bytes);
    // The translation, or null for a text the catalogue does not hold.
    const char* Find(std::string_view original) const;

private:
    std::string_view Entry(std::uint32_t table, std::uint32_t index) const;
    std::uint32_t Word(std::size_t at) const;

    std::string m_Bytes;
    std::uint32_t m_nEntries = 0;
    std::uint32_t m_Originals = 0;
    std::uint32_t m_Translations = 0;
    bool m_bSwapped = false;
};
