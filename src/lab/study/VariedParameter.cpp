#include "lab/study/VariedParameter.h"

#include <algorithm>
#include <span>

#include "evolution/ParameterKeywords.h"
#include "lab/study/DecimalDigits.h"
#include "platform/Translation.h"

namespace {
// Keywords compare without case, blanks, hyphens and underscores, so that the
// file's "MaxFitGenomes", the JSON's "max_fit_genomes" and the page's
// "Genome maximaler Fitness" all read.
std::string Folded(std::string_view text) {
    std::string folded;
    for (char c : text)
        if (c != ' ' && c != '-' && c != '_')
            folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
}

std::span<const CKindNames> Kinds(const CVariedParameter& parameter) {
    if (parameter.m_Kind == VARIED_START_GENOME)
        return START_GENOME_NAMES;
    return DOCU_LEVEL_NAMES;
}

// A keyword's name in the words asked for.
std::string KindName(const CKindNames& kind, EVariedWords words) {
    return words == EVariedWords::Keys ? std::string(kind.m_Json)
                                       : Tr("„") + std::string(Tr(kind.m_Caption)) + Tr("“");
}

std::string ValueName(const CVariedParameter& parameter, std::int32_t value, EVariedWords words) {
    if (parameter.m_Kind == VARIED_NUMBER)
        return VariedValueText(parameter, value);
    return KindName(Kinds(parameter)[static_cast<std::size_t>(value)], words);
}

bool Keyword(const CVariedParameter& parameter, std::string_view item,
             std::vector<std::int32_t>& values, std::string& error, EVariedWords words) {
    const std::span<const CKindNames> kinds = Kinds(parameter);
    std::string names;
    for (int value = 0; value < static_cast<int>(kinds.size()); ++value) {
        const CKindNames& kind = kinds[static_cast<std::size_t>(value)];
        if (Folded(item) == Folded(kind.m_File) || Folded(item) == Folded(kind.m_Caption)) {
            values.push_back(value);
            return true;
        }
        names += (value > 0 ? ", " : "") + KindName(kind, words);
    }
    error = Tr("„") + std::string(item) + Tr("“ ist keine der Arten ") + names;
    return false;
}

void OutOfRange(const CNumberParameter& number, std::string_view value, std::string& error) {
    error = std::string(value) + Tr(" liegt außerhalb ") + std::to_string(number.m_Min) + " .. " +
            std::to_string(number.m_Max);
}

bool Number(const CNumberParameter& number, std::string_view text, std::int32_t& value,
            std::string& error) {
    if (ParseDigits(text, value))
        return true;
    if (IsDecimalDigits(text))
        OutOfRange(number, text, error);
    else
        error = Tr("„") + std::string(text) + Tr("“ ist keine ganze Zahl");
    return false;
}

bool InRange(const CNumberParameter& number, std::int64_t value, std::string& error) {
    if (value >= number.m_Min && value <= number.m_Max)
        return true;
    OutOfRange(number, std::to_string(value), error);
    return false;
}

// "v" or "from:to:step"; a step that does not divide the range stops at the
// last value not past the end.
bool NumberItem(const CVariedParameter& parameter, std::string_view item,
                std::vector<std::int32_t>& values, std::string& error) {
    const CNumberParameter& number = NUMBER_PARAMETERS[parameter.m_Number];
    const std::size_t first = item.find(':');
    std::int32_t from = 0;
    if (first == std::string_view::npos) {
        if (!Number(number, item, from, error) || !InRange(number, from, error))
            return false;
        values.push_back(from);
        return true;
    }
    const std::size_t second = item.find(':', first + 1);
    if (second == std::string_view::npos || item.find(':', second + 1) != std::string_view::npos) {
        error = Tr("„") + std::string(item) + Tr("“ ist nicht von der Form von:bis:schritt");
        return false;
    }
    std::int32_t to = 0;
    std::int32_t step = 0;
    if (!Number(number, item.substr(0, first), from, error) ||
        !Number(number, item.substr(first + 1, second - first - 1), to, error) ||
        !Number(number, item.substr(second + 1), step, error))
        return false;
    if (step == 0) {
        error = Tr("„") + std::string(item) + Tr("“: die Schrittweite muss größer als 0 sein");
        return false;
    }
    if (from > to) {
        error = Tr("„") + std::string(item) + Tr("“: der Anfang liegt hinter dem Ende");
        return false;
    }
    // Every value is checked as it comes, so a range far past the limit stops at once.
    for (std::int64_t value = from; value <= to; value += step) {
        if (!InRange(number, value, error))
            return false;
        values.push_back(static_cast<std::int32_t>(value));
    }
    return true;
}

const CVariedParameter* FindParameter(std::string_view name) {
    for (const CVariedParameter& parameter : VARIED_PARAMETERS)
        if (name == parameter.m_Name)
            return &parameter;
    return nullptr;
}

std::string KnownNames() {
    std::string names;
    for (const CVariedParameter& parameter : VARIED_PARAMETERS)
        names += (names.empty() ? "" : ", ") + std::string(parameter.m_Name);
    return names;
}

bool ParseList(const CVariedParameter& parameter, std::string_view list,
               std::vector<std::int32_t>& values, std::string& error, EVariedWords words) {
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', begin), list.size());
        const std::string_view item = list.substr(begin, comma - begin);
        if (item.empty()) {
            error = Tr("leerer Wert in „") + std::string(list) + "“";
            return false;
        }
        if (!(parameter.m_Kind == VARIED_NUMBER ? NumberItem(parameter, item, values, error)
                                                : Keyword(parameter, item, values, error, words)))
            return false;
        if (comma == list.size())
            break;
        begin = comma + 1;
    }
    // Two equal settings would share one directory.
    std::vector<std::int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
        twice != sorted.end()) {
        error = ValueName(parameter, *twice, words) + Tr(" kommt zweimal vor");
        return false;
    }
    return true;
}
} // namespace

std::optional<CVaried> ParseVaried(std::string_view text, std::string& error) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error = Tr("„") + std::string(text) + Tr("“ ist nicht von der Form NAME=LISTE");
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, equals);
    CVaried varied;
    varied.m_pParameter = FindParameter(name);
    if (!varied.m_pParameter) {
        error = Tr("„") + std::string(name) + Tr("“ ist keiner der Parameter ") + KnownNames();
        return std::nullopt;
    }
    std::optional<CVaried> parsed =
        ParseVariedValues(*varied.m_pParameter, text.substr(equals + 1), error, EVariedWords::Keys);
    if (!parsed)
        error = std::string(name) + ": " + error;
    return parsed;
}

std::optional<CVaried> ParseVariedValues(const CVariedParameter& parameter, std::string_view list,
                                         std::string& error, EVariedWords words) {
    CVaried varied;
    varied.m_pParameter = &parameter;
    if (!ParseList(parameter, list, varied.m_Values, error, words))
        return std::nullopt;
    return varied;
}

std::string VariedParameterName(const CVariedParameter& parameter, EVariedWords words) {
    return words == EVariedWords::Keys ? std::string(parameter.m_Name) : Tr(parameter.m_Title);
}

void SetVariedValue(CParameterValues& values, const CVariedParameter& parameter,
                    std::int32_t value) {
    if (parameter.m_Kind == VARIED_START_GENOME)
        values.startGenome = static_cast<std::uint8_t>(value);
    else if (parameter.m_Kind == VARIED_DOCU_LEVEL)
        values.docuLevel = static_cast<std::uint8_t>(value);
    else
        values.*NUMBER_PARAMETERS[parameter.m_Number].m_Member = value;
}

std::string VariedValueText(const CVariedParameter& parameter, std::int32_t value) {
    if (parameter.m_Kind == VARIED_NUMBER)
        return std::to_string(value);
    return Kinds(parameter)[static_cast<std::size_t>(value)].m_Json;
}
