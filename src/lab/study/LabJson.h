#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The lab's files nest at most this deep: summary.json's run records lie at level 5.
constexpr int MAX_LAB_JSON_DEPTH = 8;

// The JSON text of a result or a summary; none after putting why into error:
// nothing for text that is not JSON, else a key named twice in one object
// (the parser would keep the last silently) or nesting past MAX_LAB_JSON_DEPTH.
std::optional<nlohmann::json> ParseLabJson(std::string_view bytes, std::string& error);

// A value of a lab file out of its range or of the wrong kind.
class CLabValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a key a file holds is named in a message: only where it fits on the line.
bool ShownKey(const std::string& name);

// Throws CLabValueError naming the first key under which what a file holds
// differs from what the program writes for the records it holds: figures
// that contradict the records, a key too many or too few. Integers and texts
// agree exactly; fractions to 1e-9 of their size, as another machine's
// library may round a p-value's last digit otherwise.
void CheckAsWritten(const nlohmann::json& read, const nlohmann::json& written);

// The object's key as an integer (never a fraction) within min ... max;
// else CLabValueError, or json::exception where the key is missing.
std::int64_t IntegerIn(const nlohmann::json& object, const char* key, std::int64_t min,
                       std::int64_t max);
// The value named name as IntegerIn reads it.
std::int64_t WholeNumber(const nlohmann::json& value, const char* name, std::int64_t min,
                         std::int64_t max);
// Any integer from 0 to 2^64 - 1, as draws_before counts.
std::uint64_t UnsignedIn(const nlohmann::json& object, const char* key);
// The object's key as an array: iterating an object or a number would pass too.
const nlohmann::json& ArrayIn(const nlohmann::json& object, const char* key);
