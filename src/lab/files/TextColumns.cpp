#include "lab/files/TextColumns.h"

std::size_t TextWidth(const std::string& text) {
    std::size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t characters = TextWidth(text);
    return std::string(width > characters ? width - characters : 0, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t characters = TextWidth(text);
    return text + std::string(width > characters ? width - characters : 0, ' ');
}
