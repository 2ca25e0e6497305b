#include "core/GenFile.h"

#include "files/DocumentFile.h"
#include "files/FileLines.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {
constexpr int CELL_WIDTH = 6;

char At(std::string_view line, std::size_t pos) {
    return pos < line.size() ? line[pos] : ' ';
}

// Positions 2-3 of a cell: a leading blank or minus, then digits up to the first non-digit.
int ReadNextState(std::string_view line, std::size_t cell) {
    std::string_view field;
    if (line.size() > cell + 2)
        field = line.substr(cell + 2, 2);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && field[i] == '-') {
        negative = true;
        ++i;
    }
    int value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

void AppendCell(std::string& text, const CRule& rule, bool markUsed) {
    text += static_cast<char>('0' + rule.m_Turn);
    text += ',';
    text += static_cast<char>('0' + rule.m_NextState / 10);
    text += static_cast<char>('0' + rule.m_NextState % 10);
    text += markUsed && rule.m_Used ? '*' : ' ';
    text += '|';
}
} // namespace

bool ParseGenFile(std::string_view bytes, CGenDocument& document, CReadError& error) {
    CLineReader reader(bytes);
    std::string_view line;
    std::int32_t n = 0;
    if (!ReadCountLine(reader, n, error))
        return false;
    if (n < 1 || n > MAX_STATES)
        return Reject(error, 1, Tr("Zustandszahl außerhalb 1 .. 32"));
    CGenDocument result;
    result.m_NoOfStates = n;
    for (int s = 0; s < n; ++s) {
        if (!ReadLine(reader, line, error))
            return false;
        for (int v = 0; v < ANT_VIEWS; ++v) {
            const std::size_t cell = static_cast<std::size_t>(CELL_WIDTH * v);
            const char turn = At(line, cell);
            const int turnCode = turn >= '0' && turn <= '9' ? turn - '0' : 0;
            if (turnCode > 3)
                return Reject(error, reader.LineNumber(), Tr("Drehcode außerhalb 0 .. 3"));
            const int next = ReadNextState(line, cell);
            if (next < 0 || next >= n)
                return Reject(error, reader.LineNumber(),
                              Tr("Folgezustand außerhalb 0 .. ") + std::to_string(n - 1));
            result.m_Rules[s][v] = CRule{static_cast<std::int8_t>(turnCode), next, 0};
        }
    }
    document = result;
    return true;
}

std::string FormatGenFile(const CGenDocument& document, bool markUsed) {
    CTextWriter out;
    out << static_cast<long long>(document.m_NoOfStates);
    out.EndLine();
    for (int s = 0; s < document.m_NoOfStates; ++s) {
        std::string line;
        for (int v = 0; v < ANT_VIEWS; ++v)
            AppendCell(line, document.m_Rules[s][v], markUsed);
        out << line;
        out.EndLine();
    }
    return out.Text();
}

std::string FormatPackedGenome(const std::uint8_t* bytes, int states, bool markUsed) {
    CGenDocument document;
    document.m_NoOfStates = states;
    for (int s = 0; s < states; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v)
            document.m_Rules[s][v] = UnpackRule(bytes[s * ANT_VIEWS + v]);
    return FormatGenFile(document, markUsed);
}

CFileOutcome CGen::LoadFromFile(CFileDialog& dialog) {
    return LoadDocument<CGenDocument>(m_File, dialog, ParseGenFile, MAX_GEN_FILE_BYTES,
                                      [this](const CGenDocument& d) { TakeDocument(d); });
}

CFileOutcome CGen::SaveToFile(CFileDialog& dialog) {
    return SaveDocument(m_File, dialog, [this] { return FormatGenFile(ToDocument()); });
}
