#include "evolution/ParameterFile.h"

#include "evolution/Documentation.h"
#include "files/DocumentFile.h"
#include "files/FileLines.h"
#include "platform/NumberConversion.h"
#include "platform/TextFile.h"

namespace {
constexpr const char* kDocuKeywords[] = {"None", "Statistics", "MaxFitGenomes", "StageGenomes"};

struct CNumberLine {
    std::int32_t CParameterValues::*m_Member;
    const char* m_Comment;
    std::int32_t m_Min;
    std::int32_t m_Max; // 0 for the parents line: bounded by the population
};

constexpr CNumberLine kNumberLines[] = {
    {&CParameterValues::numberEvolRuns, "Anzahl der Evolutionslaeufe", 1, MAX_COUNT_VALUE},
    {&CParameterValues::maxNumberGenerations, "max. Anzahl der Generationen pro Lauf", 1,
     MAX_COUNT_VALUE},
    {&CParameterValues::numberAntStates, "Anzahl der inneren Zustaende der Ameise", 1, 32},
    {&CParameterValues::populationSize, "Populationsgroesse", 1, MAX_COUNT_VALUE},
    {&CParameterValues::numberParents, "Anzahl Eltern", 0, 0},
    {&CParameterValues::mutationRatePercent, "Mutationsrate in %", 0, 100},
    {&CParameterValues::randomSeed, "Saat des Zufallszahlengenerators", 0, MAX_SEED},
};

// The text before the first blank; empty for a line without one.
std::string_view ValueText(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? std::string_view{} : line.substr(0, blank);
}
} // namespace

const char* StartGenomeKeyword(int startGenome) {
    return startGenome == START_CURRENT ? "Current" : "Random";
}

const char* DocuLevelKeyword(int docuLevel) {
    return docuLevel >= 0 && docuLevel <= 3 ? kDocuKeywords[docuLevel] : "None";
}

bool ParseParameterFile(std::string_view bytes, CParameterValues& values, CReadError& error) {
    CLineReader reader(bytes);
    CParameterValues result;
    std::string_view words[9];
    for (int i = 0; i < 9; ++i) {
        std::string_view line;
        if (!reader.Next(line)) {
            if (i < 7)
                return Reject(error, i + 1, "Datei endet vorzeitig");
            break;
        }
        if (line.size() > MAX_LINE_LENGTH) {
            // The keyword lines stay lenient: their word is read from what the line buffer holds.
            if (i < 7)
                return Reject(error, i + 1, "Zeile länger als 79 Zeichen");
            line = line.substr(0, MAX_LINE_LENGTH);
        }
        words[i] = ValueText(line);
    }
    for (int i = 0; i < 7; ++i) {
        const CNumberLine& line = kNumberLines[i];
        std::int32_t value = 0;
        if (!StrToInt32(words[i], value))
            return Reject(error, i + 1, "keine gültige Zahl");
        const std::int32_t max = line.m_Max > 0 ? line.m_Max : result.populationSize;
        if (value < line.m_Min || value > max) {
            const std::string range = std::to_string(line.m_Min) + " .. " +
                                      (line.m_Max > 0 ? std::to_string(max) : "Populationsgröße");
            return Reject(error, i + 1, "Wert außerhalb " + range);
        }
        result.*line.m_Member = value;
    }
    result.startGenome = words[7] == "Current" ? START_CURRENT : START_RANDOM;
    result.docuLevel = DOCU_NONE;
    for (int level = 0; level < 4; ++level)
        if (words[8] == kDocuKeywords[level])
            result.docuLevel = static_cast<std::uint8_t>(level);
    values = result;
    return true;
}

std::string FormatParameterFile(const CParameterValues& values) {
    CTextWriter out;
    for (const CNumberLine& line : kNumberLines) {
        out << static_cast<long long>(values.*line.m_Member) << "  " << line.m_Comment;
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
        m_File, dialog, ParseParameterFile,
        [this](const CParameterValues& v) { static_cast<CParameterValues&>(*this) = v; });
}

CFileOutcome CParameter::SaveToFile(CFileDialog& dialog) {
    CFileOutcome outcome =
        SaveDocument(m_File, dialog, [this] { return FormatParameterFile(Values()); });
    if (outcome.m_Result == EFileResult::Done)
        SetDocuDirOfFile(outcome.m_FileName);
    return outcome;
}
