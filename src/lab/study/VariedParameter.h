#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evolution/Parameter.h"
#include "platform/Translation.h"

// The parameters a study can vary: all of a parameter set but the seed, which
// the seed range gives.
enum EVariedKind : std::uint8_t { VARIED_NUMBER, VARIED_START_GENOME, VARIED_DOCU_LEVEL };

struct CVariedParameter {
    // As --vary, the directories and the tables name it.
    const char* m_Name;
    // The pictures' axis title; the window shows it translated.
    const char* m_Title;
    EVariedKind m_Kind;
    // For a number: which one; NUMBER_PARAMETER_COUNT for a keyword.
    ENumberParameter m_Number;
};

constexpr std::size_t VARIED_PARAMETER_COUNT = 8;
inline constexpr std::array<CVariedParameter, VARIED_PARAMETER_COUNT> VARIED_PARAMETERS = {{
    {"runs", ToTranslate("Anzahl der Evolutionsläufe"), VARIED_NUMBER, PARAM_EVOL_RUNS},
    {"generations", ToTranslate("Maximale Generationszahl pro Lauf"), VARIED_NUMBER,
     PARAM_MAX_GENERATIONS},
    {"states", ToTranslate("Anzahl der inneren Zustände"), VARIED_NUMBER, PARAM_ANT_STATES},
    {"population", ToTranslate("Populationsgröße"), VARIED_NUMBER, PARAM_POPULATION},
    {"parents", ToTranslate("Anzahl der Eltern"), VARIED_NUMBER, PARAM_PARENTS},
    {"mutation", ToTranslate("Mutationsrate in %"), VARIED_NUMBER, PARAM_MUTATION},
    {"start-genome", ToTranslate("Startgenom"), VARIED_START_GENOME, NUMBER_PARAMETER_COUNT},
    {"documentation", ToTranslate("Dokumentationsumfang"), VARIED_DOCU_LEVEL,
     NUMBER_PARAMETER_COUNT},
}};

// One --vary: a parameter and its values in the order given, the keywords
// as their numbers in the parameter set.
struct CVaried {
    const CVariedParameter* m_pParameter = nullptr;
    std::vector<std::int32_t> m_Values;

    bool operator==(const CVaried&) const = default;
};

// The names a reason gives: those of --vary ("runs", "random"), or those the
// window shows (its title, "Zufallswahl"), both through Tr.
enum class EVariedWords { Keys, Captions };
// A parameter's name in those words.
std::string VariedParameterName(const CVariedParameter& parameter, EVariedWords words);

// "NAME=v1,v2,..." or, for a number, "NAME=from:to:step" (which may stand for
// any item of the list): the values within the parameter's range, each once.
// None after putting what is wrong, in German, into error.
std::optional<CVaried> ParseVaried(std::string_view text, std::string& error);
// The list after "NAME=" for a parameter already chosen; the reason leaves
// the parameter's name out.
std::optional<CVaried> ParseVariedValues(const CVariedParameter& parameter, std::string_view list,
                                         std::string& error, EVariedWords words);

void SetVariedValue(CParameterValues& values, const CVariedParameter& parameter,
                    std::int32_t value);
// Numbers in decimal, keywords as the JSON results name them: "random".
std::string VariedValueText(const CVariedParameter& parameter, std::int32_t value);
