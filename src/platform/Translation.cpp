#include "platform/Translation.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <libintl.h>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/MoCatalogue.h"

namespace {
const char* const DOMAIN = "zorbel";
ELanguage g_Language = ELanguage::German;
// Taken instead of the C library's when it holds any.
CMoCatalogue g_Catalogue;
bool g_bOwnCatalogue = false;

std::optional<ELanguage> LanguageOf(std::string_view name) {
    if (name.starts_with("en"))
        return ELanguage::English;
    if (name.starts_with("de"))
        return ELanguage::German;
    return std::nullopt;
}

// The catalogues beside the program: the build tree's when it runs from there.
std::string LocaleDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path build = std::filesystem::weakly_canonical(ZORBEL_BUILD_DIR, error);
    const auto [end, ignored] =
        std::mismatch(build.begin(), build.end(), program.begin(), program.end());
    if (!error && end == build.end())
        return ZORBEL_BUILD_LOCALE_DIR;
    return (program.parent_path() / ZORBEL_INSTALLED_LOCALE).lexically_normal().string();
}

// As GNU programs read the environment, but LANGUAGE counts in the "C" locale too.
ELanguage ChosenLanguage() {
    std::string_view list = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const auto language = LanguageOf(list.substr(0, colon)))
            return *language;
        list = colon == std::string_view::npos ? "" : list.substr(colon + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return LanguageOf(value).value_or(ELanguage::German);
    }
    return ELanguage::German;
}
} // namespace

const char* Tr(const char* german) {
    if (g_Language == ELanguage::German)
        return german;
    if (!g_bOwnCatalogue)
        return dgettext(DOMAIN, german);
    const char* english = g_Catalogue.Find(german);
    return english ? english : german;
}

std::string Tr(const std::string& german) {
    return Tr(german.c_str());
}

void StartTranslation() {
    g_Language = ChosenLanguage();
    if (g_Language == ELanguage::German)
        return;
    // glibc reads LANGUAGE only where LC_MESSAGES is not "C", and takes no
    // locale that is not installed: C.UTF-8 always is, and LANGUAGE then
    // names the catalogue whichever variable chose it.
    setenv("LANGUAGE", "en", 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(DOMAIN, LocaleDir().c_str());
    bind_textdomain_codeset(DOMAIN, "UTF-8");
}

void StartTranslation(ELanguage language, std::string catalogue) {
    g_Language = language;
    g_bOwnCatalogue = g_Catalogue.Take(std::move(catalogue));
}

char DecimalMark() {
    return g_Language == ELanguage::English ? '.' : ',';
}

char DecimalMark(CWording words) {
    return words == AsWritten ? ',' : DecimalMark();
}

ELanguage CurrentLanguage() {
    return g_Language;
}

std::string FillPlaceholders(std::string text, std::initializer_list<std::string> values) {
    int number = 1;
    for (const std::string& value : values) {
        const std::string mark = "%" + std::to_string(number++);
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    }
    return text;
}
