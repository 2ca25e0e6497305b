#include "cli/Arguments.h"

#include <regex>
#include <string>
#include <utility>

#include "lab/study/DecimalDigits.h"
#include "platform/Translation.h"

CLI::Validator DecimalIn(std::int32_t min, std::int32_t max) {
    const std::string range = std::to_string(min) + " .. " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            // Plain digits only: a sign or a blank is a mistake, as in the seed
            // ranges; a negative number is one, below the range.
            const bool negative = text.starts_with('-') && IsDecimalDigits(text.substr(1)) &&
                                  text.find_first_not_of("-0") != std::string::npos;
            std::int32_t value = 0;
            if (!IsDecimalDigits(text) && !negative)
                return Tr("„") + text + Tr("“ ist keine ganze Zahl");
            if (!ParseDigits(text, value) || value < min || value > max)
                return text + Tr(" liegt außerhalb ") + range;
            text = std::to_string(value);
            return {};
        },
        std::to_string(min) + ".." + std::to_string(max));
}

const CLI::Validator NON_EMPTY([](const std::string& text)
                                   -> std::string { return text.empty() ? Tr("leerer Name") : ""; },
                               "");

std::string GermanParseError(const CLI::ParseError& error) {
    // The parser's own messages on the mistakes made most, in its wording.
    static const std::pair<std::regex, const char*> MESSAGES[] = {
        {std::regex("A subcommand is required"), ToTranslate("Befehl fehlt")},
        {std::regex("(.+) is required"), ToTranslate("$1 fehlt")},
        {std::regex("(.+): [0-9]+ required .+ missing"), ToTranslate("$1: Wert fehlt")},
        {std::regex("(.+) was given a disallowed flag override"),
         ToTranslate("--$1: nimmt keinen Wert")},
    };
    const std::string text = error.what();
    for (const auto& [pattern, german] : MESSAGES)
        if (std::regex_match(text, pattern))
            return std::regex_replace(text, pattern, Tr(german));
    return text;
}
