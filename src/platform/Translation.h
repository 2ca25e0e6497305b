#pragma once
#include <initializer_list>
#include <string>

// What the user reads on the screen and the terminal, in German (the texts of
// the sources) or English. What files hold never passes through here, so that
// a folder written under any language is the same byte for byte.
const char* Tr(const char* german);
std::string Tr(const std::string& german);
// The text with %1, %2, … replaced by the values in their order, as the
// window's texts take their numbers.
std::string FillPlaceholders(std::string text, std::initializer_list<std::string> values);
// Marks a text of a table for the catalogue; Tr translates it where it is shown.
constexpr const char* ToTranslate(const char* german) {
    return german;
}

// The words of a text that files and the terminal share: a file takes them as
// written, the terminal through Tr.
using CWording = const char* (*)(const char*);
constexpr const char* AsWritten(const char* german) {
    return german;
}

// The decimal mark of the figures on the terminal: a comma in German, a point
// in English. Files keep the comma.
char DecimalMark();
// The mark that goes with the words: the files' comma as written, the
// terminal's through Tr.
char DecimalMark(CWording words);

enum class ELanguage { German, English };
// Takes the language the environment asks for, as GNU programs read it: the
// first German or English entry of LANGUAGE, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set; German when nothing asks for English. For
// English, opens the catalogue of the build tree where the program runs from
// it, else the installed one. Leaves every other part of the C locale alone,
// the numbers' above all.
void StartTranslation();
// For a program without the C library's catalogues: the language, and for
// English the bytes of the catalogue msgfmt compiled.
void StartTranslation(ELanguage language, std::string catalogue);
ELanguage CurrentLanguage();
