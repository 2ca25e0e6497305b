#include "platform/MoCatalogue.h"

#include <cstdint>
#include <cstring>

namespace {
constexpr std::uint32_t MAGIC = 0x950412de;
constexpr std::uint32_t SWAPPED_MAGIC = 0xde120495;
constexpr std::size_t HEADER_SIZE = 28;

std::uint32_t Swap(std::uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}
} // namespace

std::uint32_t CMoCatalogue::Word(std::size_t at) const {
    std::uint32_t word = 0;
    if (at + 4 <= m_Bytes.size())
        std::memcpy(&word, m_Bytes.data() + at, 4);
    return m_bSwapped ? Swap(word) : word;
}

bool CMoCatalogue::Take(std::string bytes) {
    m_Bytes = std::move(bytes);
    m_bSwapped = false;
    m_nEntries = 0;
    if (m_Bytes.size() < HEADER_SIZE)
        return false;
    const std::uint32_t magic = Word(0);
    if (magic != MAGIC && magic != SWAPPED_MAGIC)
        return false;
    m_bSwapped = magic == SWAPPED_MAGIC;
    const std::uint32_t entries = Word(8);
    m_Originals = Word(12);
    m_Translations = Word(16);
    // Each table entry is a length and an offset; both tables lie within the bytes.
    for (const std::uint32_t table : {m_Originals, m_Translations})
        if (table > m_Bytes.size() || (m_Bytes.size() - table) / 8 < entries)
            return false;
    m_nEntries = entries;
    return true;
}

std::string_view CMoCatalogue::Entry(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = Word(table + 8 * std::size_t{index});
    const std::uint32_t offset = Word(table + 8 * std::size_t{index} + 4);
    if (offset > m_Bytes.size() || m_Bytes.size() - offset <= length)
        return {};
    return std::string_view(m_Bytes).substr(offset, length);
}

const char* CMoCatalogue::Find(std::string_view original) const {
    // The empty original is the catalogue's header, no translation.
    if (original.empty())
        return nullptr;
    // msgfmt sorts the originals by their bytes.
    std::uint32_t low = 0, high = m_nEntries;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view entry = Entry(m_Originals, middle);
        if (entry == original)
            return Entry(m_Translations, middle).data();
        entry < original ? low = middle + 1 : high = middle;
    }
    return nullptr;
}
