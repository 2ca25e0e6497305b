#include "platform/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

bool CLineReader::Next(std::string_view& line) {
    if (m_Pos >= m_Bytes.size())
        return false;
    const std::size_t start = m_Pos;
    const std::size_t newline = m_Bytes.find('\n', start);
    std::size_t stop = newline == std::string_view::npos ? m_Bytes.size() : newline;
    m_Pos = newline == std::string_view::npos ? m_Bytes.size() : newline + 1;
    if (newline != std::string_view::npos && stop > start && m_Bytes[stop - 1] == '\r')
        --stop;
    line = m_Bytes.substr(start, stop - start);
    ++m_LineNumber;
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
