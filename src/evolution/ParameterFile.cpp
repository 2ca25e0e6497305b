#include "evolution/ParameterFile.h"

#include "evolution/ParameterKeywords.h"
#include "files/DocumentFile.h"
#include "files/FileLines.h"
#include "platform/NumberConversion.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {
// The text before the first blank; empty for a line without one.
std::string_view ValueText(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? std::string_view{} : line.substr(0, blank);
}
} // namespace

std::string RangeText(const CNumberParameter& parameter) {
    return std::to_string(parameter.m_Min) + " .. " +
           (parameter.m_bAtMostPopulation ? Tr("Populationsgröße")
                                          : std::to_string(parameter.m_Max));
}

const char* StartGenomeKeyword(int startGenome) {
    return START_GENOME_NAMES[startGenome == START_CURRENT ? START_CURRENT : START_RANDOM].m_File;
}

const char* DocuLevelKeyword(int docuLevel) {
    const bool known = docuLevel >= DOCU_NONE && docuLevel <= DOCU_STAGE_GENOMES;
    return DOCU_LEVEL_NAMES[known ? docuLevel : DOCU_NONE].m_File;
}

bool ParseParameterFile(std::string_view bytes, CParameterValues& values, CReadError& error) {
    CLineReader reader(bytes);
    CParameterValues result;
    std::string_view words[9];
    for (int i = 0; i < 9; ++i) {
        std::string_view line;
        if (!reader.Next(line)) {
            if (i < 7)
                return Reject(error, i + 1, Tr("Datei endet vorzeitig"));
            break;
        }
        if (line.size() > MAX_LINE_LENGTH) {
            // The keyword lines stay lenient: their word is read from what the line buffer holds.
            if (i < 7)
                return Reject(error, i + 1, Tr("Zeile länger als 79 Zeichen"));
            line = line.substr(0, MAX_LINE_LENGTH);
        }
        words[i] = ValueText(line);
    }
    for (int i = 0; i < 7; ++i) {
        const CNumberParameter& line = NUMBER_PARAMETERS[i];
        std::int32_t value = 0;
        if (!StrToInt32(words[i], value))
            return Reject(error, i + 1, Tr("keine gültige Zahl"));
        if (value < line.m_Min || value > line.UpperLimit(result))
            return Reject(error, i + 1, Tr("Wert außerhalb ") + RangeText(line));
        result.*line.m_Member = value;
    }
    result.startGenome =
        words[7] == StartGenomeKeyword(START_CURRENT) ? START_CURRENT : START_RANDOM;
    result.docuLevel = DOCU_NONE;
    for (int level = DOCU_NONE; level <= DOCU_STAGE_GENOMES; ++level)
        if (words[8] == DocuLevelKeyword(level))
            result.docuLevel = static_cast<std::uint8_t>(level);
    values = result;
    return true;
}

std::string FormatParameterFile(const CParameterValues& values) {
    CTextWriter out;
    for (const CNumberParameter& line : NUMBER_PARAMETERS) {
        out << static_cast<long long>(values.*line.m_Member) << "  " << line.m_FileComment;
        out.EndLine();
    }
    out << StartGenomeKeyword(values.startGenome) << "  Startgenom";
    out.EndLine();
    out << DocuLevelKeyword(values.docuLevel) << "  Dokumentationsumfang";
    out.EndLine();
    return out.Text();
}

CFileOutcome CParameter::LoadFromFile(CFileDialog& dialog) {
    return LoadDocument<CParameterValues>(
        m_File, dialog, ParseParameterFile, MAX_PARAMETER_FILE_BYTES,
        [this](const CParameterValues& v) { static_cast<CParameterValues&>(*this) = v; });
}

CFileOutcome CParameter::SaveToFile(CFileDialog& dialog) {
    return SaveDocument(m_File, dialog, [this] { return FormatParameterFile(Values()); });
}
