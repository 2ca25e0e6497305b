#include "lab/study/LabJson.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/Translation.h"

using nlohmann::json;

namespace {
// Checks the text as the parser reads it, before any value is built.
class CLabJsonCheck : public nlohmann::json_sax<json> {
public:
    std::string m_Error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (m_Keys.back().insert(name).second)
            return true;
        m_Error = ShownKey(name)
                      ? Tr("der Schlüssel „") + name + Tr("“ steht zweimal in einem Objekt")
                      : Tr("ein Schlüssel steht zweimal in einem Objekt");
        return false;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Per open object or array its keys so far; an array has none.
    std::vector<std::set<std::string>> m_Keys;

    bool Open() {
        if (static_cast<int>(m_Keys.size()) == MAX_LAB_JSON_DEPTH) {
            m_Error = Tr("tiefer als ") + std::to_string(MAX_LAB_JSON_DEPTH) +
                      Tr(" Ebenen verschachtelt");
            return false;
        }
        m_Keys.emplace_back();
        return true;
    }
    bool Close() {
        m_Keys.pop_back();
        return true;
    }
};
} // namespace

bool ShownKey(const std::string& name) {
    return name.size() <= 40 && std::none_of(name.begin(), name.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20;
           });
}

namespace {
bool SameFraction(double read, double written) {
    return std::fabs(read - written) <= 1e-9 * std::max({1.0, std::fabs(read), std::fabs(written)});
}

[[noreturn]] void Refuse(const std::string& name, const char* why) {
    throw CLabValueError(Tr("„") + name + Tr("“") + why);
}

// path: the keys and places above both values, "" at the top, "effort." or
// "per_seed[2]." below it.
void CompareAsWritten(const json& read, const json& written, const std::string& path) {
    const auto differs = [&path] {
        Refuse(path.substr(0, path.size() - 1), Tr(" passt nicht zu den Läufen"));
    };
    if (read.is_number_integer() && written.is_number_integer()) {
        // The parser keeps numbers from 0 up as unsigned, the writer as it computed them.
        if (read != written)
            differs();
        return;
    }
    if (read.type() != written.type())
        differs();
    if (read.is_number_float()) {
        if (!SameFraction(read.get<double>(), written.get<double>()))
            differs();
    } else if (read.is_object()) {
        for (const auto& [name, value] : read.items())
            if (!written.contains(name)) {
                if (!ShownKey(name))
                    throw CLabValueError(Tr("ein Schlüssel") +
                                         std::string(Tr(" gehört nicht dazu")));
                Refuse(path + name, Tr(" gehört nicht dazu"));
            }
        for (const auto& [name, value] : written.items())
            if (!read.contains(name))
                Refuse(path + name, Tr(" fehlt"));
            else
                CompareAsWritten(read.at(name), value, path + name + ".");
    } else if (read.is_array()) {
        if (read.size() != written.size())
            differs();
        const std::string above = path.substr(0, path.size() - 1);
        for (std::size_t i = 0; i < read.size(); ++i)
            CompareAsWritten(read[i], written[i], above + "[" + std::to_string(i) + "].");
    } else if (read != written) {
        differs();
    }
}
} // namespace

void CheckAsWritten(const json& read, const json& written) {
    CompareAsWritten(read, written, {});
}

std::optional<json> ParseLabJson(std::string_view bytes, std::string& error) {
    CLabJsonCheck check;
    if (!json::sax_parse(bytes, &check)) {
        error = check.m_Error;
        return std::nullopt;
    }
    return json::parse(bytes);
}

std::int64_t IntegerIn(const json& object, const char* key, std::int64_t min, std::int64_t max) {
    return WholeNumber(object.at(key), key, min, max);
}

std::int64_t WholeNumber(const json& value, const char* name, std::int64_t min, std::int64_t max) {
    // The parser keeps numbers from 0 up as unsigned, below 0 as signed.
    const bool whole = value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                           : value.is_number_integer();
    if (whole) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number >= min && number <= max)
            return number;
    }
    throw CLabValueError(Tr("„") + std::string(name) + Tr("“ ist keine ganze Zahl von ") +
                         std::to_string(min) + Tr(" bis ") + std::to_string(max));
}

std::uint64_t UnsignedIn(const json& object, const char* key) {
    const json& value = object.at(key);
    if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0))
        return value.get<std::uint64_t>();
    throw CLabValueError(Tr("„") + std::string(key) + Tr("“ ist keine ganze Zahl ab 0"));
}

const json& ArrayIn(const json& object, const char* key) {
    const json& value = object.at(key);
    if (!value.is_array())
        throw CLabValueError(Tr("„") + std::string(key) + Tr("“ ist keine Liste"));
    return value;
}
