#include "core/TrailFile.h"

#include "files/DocumentFile.h"
#include "files/FileLines.h"
#include "platform/NumberConversion.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {
// A window of the stage line, trimmed of characters up to blank on both sides.
std::string_view Window(std::string_view line, std::size_t from, std::size_t length) {
    if (line.size() <= from)
        return {};
    std::string_view window = line.substr(from, length);
    while (!window.empty() && static_cast<unsigned char>(window.front()) <= 32)
        window.remove_prefix(1);
    while (!window.empty() && static_cast<unsigned char>(window.back()) <= 32)
        window.remove_suffix(1);
    return window;
}

bool InField(std::int32_t value) {
    return value >= 0 && value < SIZE_FIELD;
}
} // namespace

bool ParseTrailFile(std::string_view bytes, CTrailDocument& document, CReadError& error) {
    CLineReader reader(bytes);
    std::string_view line;
    CTrailDocument result;
    std::int32_t count = 0;
    if (!ReadCountLine(reader, count, error))
        return false;
    for (int row = 0; row < SIZE_FIELD; ++row) {
        if (!ReadLine(reader, line, error))
            return false;
        for (std::size_t col = 0; col < SIZE_FIELD && col < line.size(); ++col)
            result.m_Marks[row][col] = line[col] == '*' ? 1 : 0;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (!ReadLine(reader, line, error))
            return false;
        CStage stage;
        if (!StrToInt32(Window(line, 0, 10), stage.m_Col) ||
            !StrToInt32(Window(line, 10, 10), stage.m_Row) ||
            !StrToInt32(Window(line, 20, 20), stage.m_MaxSteps))
            return Reject(error, reader.LineNumber(), Tr("keine gültige Zahl"));
        if (!InField(stage.m_Row) || !InField(stage.m_Col))
            return Reject(error, reader.LineNumber(),
                          Tr("Etappenziel außerhalb des Feldes (0 .. 31)"));
        result.m_Stages.push_back(stage);
    }
    document = std::move(result);
    return true;
}

std::string FormatStageLine(const CStage& stage) {
    std::string line(32, ' ');
    const std::string col = std::to_string(stage.m_Col);
    const std::string row = std::to_string(stage.m_Row);
    const std::string budget = std::to_string(stage.m_MaxSteps);
    line.insert(1, col);
    line.insert(15, row);
    line.insert(29, budget);
    return line;
}

std::string FormatTrailFile(const CTrailDocument& document) {
    CTextWriter out;
    out << static_cast<long long>(document.m_Stages.size());
    out.EndLine();
    for (const auto& row : document.m_Marks) {
        std::string text(SIZE_FIELD, '-');
        for (int col = 0; col < SIZE_FIELD; ++col)
            if (row[col] == 1)
                text[col] = '*';
        out << text;
        out.EndLine();
    }
    for (const CStage& stage : document.m_Stages) {
        out << FormatStageLine(stage);
        out.EndLine();
    }
    return out.Text();
}

CFileOutcome CTrail::LoadFromFile(CFileDialog& dialog) {
    return LoadDocument<CTrailDocument>(m_File, dialog, ParseTrailFile, MAX_TRAIL_FILE_BYTES,
                                        [this](const CTrailDocument& d) { TakeDocument(d); });
}

CFileOutcome CTrail::SaveToFile(CFileDialog& dialog) {
    return SaveDocument(m_File, dialog, [this] { return FormatTrailFile(ToDocument()); });
}
