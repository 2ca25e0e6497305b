#pragma once
#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

// Plain decimal digits, a number within min ... max (min >= 0), handed on as
// its plain digits:
// the parser would read "010" as octal and "0x10" as hexadecimal. For an
// option's transform: its check would keep the text as it was.
CLI::Validator DecimalIn(std::int32_t min, std::int32_t max);

// A file or directory name, which an empty word is not.
extern const CLI::Validator NON_EMPTY;

// The parser's message in German where it is one of the usual ones.
std::string GermanParseError(const CLI::ParseError& error);
