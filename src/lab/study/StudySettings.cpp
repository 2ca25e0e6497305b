#include "lab/study/StudySettings.h"

#include "evolution/Evol.h"
#include "platform/Translation.h"

std::string CheckVaried(const std::vector<CVaried>& varied, EVariedWords words) {
    std::size_t settings = 1;
    for (std::size_t i = 0; i < varied.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (varied[j].m_pParameter == varied[i].m_pParameter)
                return VariedParameterName(*varied[i].m_pParameter, words) +
                       Tr(" wird zweimal variiert");
        // Each list holds at least one value; the product is checked before it can overflow.
        settings *= varied[i].m_Values.size();
        if (settings > MAX_SETTINGS)
            return Tr("mehr als ") + std::to_string(MAX_SETTINGS) + Tr(" Einstellungen");
    }
    return {};
}

std::string CheckExperimentCount(const std::vector<CVaried>& varied, const CSeedRange& seeds) {
    std::size_t settings = 1;
    for (const CVaried& parameter : varied)
        settings *= parameter.m_Values.size();
    if (settings * seeds.Count() <= MAX_EXPERIMENTS)
        return {};
    return std::to_string(settings) + Tr(" Einstellungen × ") + std::to_string(seeds.Count()) +
           Tr(" Saaten sind mehr als ") + std::to_string(MAX_EXPERIMENTS) + Tr(" Experimente");
}

std::vector<CSetting> StudySettings(const std::vector<CVaried>& varied) {
    std::vector<CSetting> settings{CSetting{}};
    for (const CVaried& parameter : varied) {
        std::vector<CSetting> longer;
        for (const CSetting& setting : settings)
            for (std::int32_t value : parameter.m_Values) {
                longer.push_back(setting);
                longer.back().push_back(value);
            }
        settings = std::move(longer);
    }
    return settings;
}

CParameterValues ApplySetting(CParameterValues values, const std::vector<CVaried>& varied,
                              const CSetting& setting) {
    for (std::size_t i = 0; i < varied.size(); ++i)
        SetVariedValue(values, *varied[i].m_pParameter, setting[i]);
    return values;
}

std::string SettingName(const std::vector<CVaried>& varied, const CSetting& setting) {
    std::string name;
    for (std::size_t i = 0; i < varied.size(); ++i) {
        if (i > 0)
            name += ',';
        name += varied[i].m_pParameter->m_Name;
        name += '=' + VariedValueText(*varied[i].m_pParameter, setting[i]);
    }
    return name;
}

std::vector<std::string> RefusedSettings(const CParameterValues& base,
                                         const std::vector<CVaried>& varied) {
    std::vector<std::string> refused;
    for (const CSetting& setting : StudySettings(varied)) {
        const CParameterValues values = ApplySetting(base, varied, setting);
        // Without a genome file the genome takes the parameters' number of states.
        if (const std::string why = CEvol::RejectParameters(values, values.numberAntStates);
            !why.empty())
            refused.push_back(SettingName(varied, setting) + ": " + why);
    }
    return refused;
}
