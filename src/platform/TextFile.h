#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Lines of a text file as the readers see them: a CR directly before an LF is
// dropped, and a line holds at most 79 characters (the 80-byte line buffer).
constexpr std::size_t MAX_LINE_LENGTH = 79;

class CLineReader {
public:
    explicit CLineReader(std::string_view bytes) : m_Bytes(bytes) {}
    // False at the end of the text. Otherwise the next line, without its line end.
    bool Next(std::string_view& line);
    // The 1-based number of the line Next returned last.
    int LineNumber() const { return m_LineNumber; }

private:
    std::string_view m_Bytes;
    std::size_t m_Pos = 0;
    int m_LineNumber = 0;
};

// Text files that the program writes end every line with CR LF.
class CTextWriter {
public:
    CTextWriter& operator<<(std::string_view text) {
        m_Text += text;
        return *this;
    }
    CTextWriter& operator<<(long long number) {
        m_Text += std::to_string(number);
        return *this;
    }
    void EndLine() { m_Text += "\r\n"; }
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

// What reading a file whole came to. Only a regular file is read, so that a
// FIFO cannot make the reader wait and a device cannot feed it for ever, and
// only up to the limit of its kind, so that no file can take the memory.
enum class EWholeRead { Done, Unopened, NotRegular, TooLarge };
EWholeRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);
