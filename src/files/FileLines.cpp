#include "files/FileLines.h"

#include "platform/NumberConversion.h"
#include "platform/Translation.h"

bool Reject(CReadError& error, int line, std::string what) {
    error.m_Line = line;
    error.m_What = std::move(what);
    return false;
}

bool ReadLine(CLineReader& reader, std::string_view& line, CReadError& error) {
    if (!reader.Next(line))
        return Reject(error, reader.LineNumber() + 1, Tr("Datei endet vorzeitig"));
    if (line.size() > MAX_LINE_LENGTH)
        return Reject(error, reader.LineNumber(), Tr("Zeile länger als 79 Zeichen"));
    return true;
}

bool ReadCountLine(CLineReader& reader, std::int32_t& count, CReadError& error) {
    std::string_view line;
    if (!reader.Next(line))
        return Reject(error, 1, Tr("keine gültige Zahl"));
    if (line.size() > MAX_LINE_LENGTH)
        return Reject(error, 1, Tr("Zeile länger als 79 Zeichen"));
    if (!StrToInt32(line, count))
        return Reject(error, 1, Tr("keine gültige Zahl"));
    return true;
}
