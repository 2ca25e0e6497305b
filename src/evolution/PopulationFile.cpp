#include "evolution/PopulationFile.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/Gen.h"
#include "evolution/ParameterFile.h"
#include "files/FileLines.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {
constexpr std::string_view HEADER = "zorbel-population 1";
// 32 bytes of genome per line keep lines under the 79-character rule.
constexpr std::size_t BYTES_PER_LINE = 32;
constexpr std::int64_t MAX_UINT32 = 0xFFFFFFFFLL;

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// The lines of a population file in their fixed order, each a keyword and
// numbers separated by single blanks.
class CPopulationReader {
public:
    CPopulationReader(std::string_view bytes, CReadError& error)
        : m_Reader(bytes), m_Error(error) {}

    bool Next(std::string_view& line) { return ReadLine(m_Reader, line, m_Error); }
    bool Fail(const std::string& what) { return Reject(m_Error, m_Reader.LineNumber(), what); }

    // The text after "keyword ".
    bool Keyword(std::string_view keyword, std::string_view& rest) {
        std::string_view line;
        if (!Next(line))
            return false;
        if (line.size() <= keyword.size() || line.substr(0, keyword.size()) != keyword ||
            line[keyword.size()] != ' ')
            return Fail(Tr("erwartet: ") + std::string(keyword));
        rest = line.substr(keyword.size() + 1);
        return true;
    }

    // count numbers, each within [min, max].
    bool Numbers(std::string_view text, std::int64_t* numbers, int count, std::int64_t min,
                 std::int64_t max) {
        for (int i = 0; i < count; ++i) {
            const std::size_t blank = text.find(' ');
            const std::string_view field = text.substr(0, blank);
            if ((blank == std::string_view::npos) != (i == count - 1) || !Number(field, numbers[i]))
                return Fail(Tr("keine gültige Zahl"));
            if (numbers[i] < min || numbers[i] > max)
                return Fail(Tr("Wert außerhalb ") + std::to_string(min) + " .. " +
                            std::to_string(max));
            text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        }
        return true;
    }

    bool KeywordNumbers(std::string_view keyword, std::int64_t* numbers, int count,
                        std::int64_t min, std::int64_t max) {
        std::string_view rest;
        return Keyword(keyword, rest) && Numbers(rest, numbers, count, min, max);
    }
    bool KeywordNumber(std::string_view keyword, std::int64_t& number, std::int64_t min,
                       std::int64_t max) {
        return KeywordNumbers(keyword, &number, 1, min, max);
    }
    bool LineNumber(std::int64_t& number, std::int64_t min, std::int64_t max) {
        std::string_view line;
        return Next(line) && Numbers(line, &number, 1, min, max);
    }

    bool Digest(std::string_view keyword, std::string& digest) {
        std::string_view rest;
        if (!Keyword(keyword, rest))
            return false;
        if (rest.size() != 64 || rest.find_first_not_of(HEX_DIGITS) != std::string_view::npos)
            return Fail(Tr("keine gültige Prüfsumme"));
        digest = rest;
        return true;
    }

    // length bytes in lines of BYTES_PER_LINE, each next state below states.
    bool Genome(std::int32_t length, std::int32_t states, std::uint8_t* genome) {
        for (std::int32_t done = 0; done < length;) {
            std::string_view line;
            if (!Next(line))
                return false;
            const std::size_t bytes = std::min<std::size_t>(BYTES_PER_LINE, length - done);
            if (line.size() != 2 * bytes ||
                line.find_first_not_of(HEX_DIGITS) != std::string_view::npos)
                return Fail(Tr("keine gültigen Genomdaten"));
            for (std::size_t i = 0; i < bytes; ++i) {
                const auto byte = static_cast<std::uint8_t>(HEX_DIGITS.find(line[2 * i]) * 16 +
                                                            HEX_DIGITS.find(line[2 * i + 1]));
                if (UnpackRule(byte).m_NextState >= states)
                    return Fail(Tr("Folgezustand außerhalb des Genoms"));
                genome[done++] = byte;
            }
        }
        return true;
    }

    bool AtEnd() {
        std::string_view line;
        if (m_Reader.Next(line))
            return Fail(Tr("Zeilen nach dem Ende der Population"));
        return true;
    }

private:
    // Decimal digits with an optional minus sign, nothing else.
    static bool Number(std::string_view field, std::int64_t& number) {
        if (field.empty() || field.front() == '+')
            return false;
        const char* const end = field.data() + field.size();
        const auto [stop, fault] = std::from_chars(field.data(), end, number);
        return fault == std::errc{} && stop == end;
    }

    CLineReader m_Reader;
    CReadError& m_Error;
};

bool ReadValues(CPopulationReader& in, CParameterValues& values) {
    std::string_view rest;
    if (!in.Keyword("parameter", rest))
        return false;
    std::int64_t numbers[NUMBER_PARAMETER_COUNT + 2];
    if (!in.Numbers(rest, numbers, NUMBER_PARAMETER_COUNT + 2, 0, MAX_COUNT_VALUE))
        return false;
    for (int i = 0; i < NUMBER_PARAMETER_COUNT; ++i) {
        const CNumberParameter& parameter = NUMBER_PARAMETERS[i];
        const auto value = static_cast<std::int32_t>(numbers[i]);
        if (value < parameter.m_Min || value > parameter.UpperLimit(values))
            return in.Fail(Tr("Wert außerhalb ") + RangeText(parameter));
        values.*parameter.m_Member = value;
    }
    if (numbers[NUMBER_PARAMETER_COUNT] > START_RANDOM ||
        numbers[NUMBER_PARAMETER_COUNT + 1] > DOCU_STAGE_GENOMES)
        return in.Fail(Tr("unbekannte Startgenom- oder Dokumentationsart"));
    values.startGenome = static_cast<std::uint8_t>(numbers[NUMBER_PARAMETER_COUNT]);
    values.docuLevel = static_cast<std::uint8_t>(numbers[NUMBER_PARAMETER_COUNT + 1]);
    return true;
}

bool ReadPosition(CPopulationReader& in, CPopulationState& state) {
    const std::int32_t stages = state.StageCount();
    std::int64_t position[4];
    if (!in.KeywordNumbers("stand", position, 4, 0, MAX_COUNT_VALUE))
        return false;
    if (position[0] < 1 || position[0] > state.m_Values.numberEvolRuns || position[1] < 1 ||
        position[1] > state.m_Values.maxNumberGenerations || position[2] > stages ||
        position[3] > 1)
        return in.Fail(Tr("Stand außerhalb der Parameter"));
    state.m_nRun = static_cast<std::int32_t>(position[0]);
    state.m_nGeneration = static_cast<std::int32_t>(position[1]);
    state.m_nFitness = static_cast<std::int32_t>(position[2]);
    state.m_bOver = position[3] == 1;
    std::int64_t random[2];
    if (!in.KeywordNumbers("zufall", random, 2, 0, MAX_UINT32))
        return false;
    state.m_RandomState = static_cast<std::uint32_t>(random[0]);
    state.m_RunStartState = static_cast<std::uint32_t>(random[1]);
    if (!in.KeywordNumber("protokoll", state.m_nTraceBytes, -1, INT64_MAX))
        return false;
    std::int64_t runs = 0;
    const std::int32_t ended = state.m_bOver ? state.m_nRun : state.m_nRun - 1;
    if (!in.KeywordNumber("laeufe", runs, ended, ended))
        return false;
    for (std::int32_t r = 0; r < ended; ++r) {
        std::string_view line;
        std::int64_t run[3];
        if (!in.Next(line) || !in.Numbers(line, run, 3, 0, MAX_UINT32))
            return false;
        if (run[1] < 1 || run[1] > state.m_Values.maxNumberGenerations || run[2] > stages)
            return in.Fail(Tr("Stand außerhalb der Parameter"));
        state.m_Runs.push_back({static_cast<std::uint32_t>(run[0]),
                                static_cast<std::int32_t>(run[1]),
                                static_cast<std::int32_t>(run[2])});
    }
    return true;
}

bool ReadIndividuals(CPopulationReader& in, CPopulationState& state) {
    const std::int32_t size = state.m_Values.populationSize;
    std::int64_t count = 0;
    if (!in.KeywordNumber("population", count, size, size))
        return false;
    const std::int32_t length = state.GenomeLength();
    state.m_Genomes.assign(static_cast<std::size_t>(size) * length, 0);
    state.m_Fitness.assign(static_cast<std::size_t>(size), 0);
    for (std::int32_t i = 0; i < size; ++i) {
        std::int64_t fitness = 0;
        if (!in.LineNumber(fitness, 0, state.StageCount()) ||
            !in.Genome(length, state.m_nStates, state.m_Genomes.data() + std::size_t(i) * length))
            return false;
        state.m_Fitness[i] = static_cast<std::int32_t>(fitness);
    }
    if (*std::max_element(state.m_Fitness.begin(), state.m_Fitness.end()) != state.m_nFitness)
        return in.Fail(Tr("beste Fitness passt nicht zur Population"));
    return true;
}

// The keyword, when there is one, and the numbers, separated by single blanks.
void WriteLine(CTextWriter& out, std::string_view keyword,
               std::initializer_list<long long> numbers) {
    out << keyword;
    bool first = keyword.empty();
    for (const long long number : numbers) {
        if (!first)
            out << " ";
        out << number;
        first = false;
    }
    out.EndLine();
}
} // namespace

bool IsCheckpointDue(CExperiment::EStep step, std::int32_t generation, int every) {
    return step != CExperiment::EStep::GENERATION || (every > 0 && generation % every == 0);
}

bool ParsePopulationFile(std::string_view bytes, CPopulationState& state, CReadError& error) {
    CPopulationReader in(bytes, error);
    CPopulationState read;
    std::string_view header;
    if (!in.Next(header))
        return false;
    if (header != HEADER)
        return in.Fail(Tr("keine Populationsdatei dieser Version"));
    std::int64_t states = 0, mark = 0, stages = 0;
    if (!in.Digest("parcours", read.m_TrailSha256) ||
        !in.Digest("startgenom", read.m_GenomeSha256) || !ReadValues(in, read.m_Values) ||
        !in.KeywordNumber("zustaende", states, 1, MAX_STATES) ||
        !in.KeywordNumber("regelmarkierung", mark, 0, 1) ||
        !in.KeywordNumber("fitnesszahlen", stages, 1, INT32_MAX))
        return false;
    read.m_nStates = static_cast<std::int32_t>(states);
    read.m_bMarkRuleUsage = mark == 1;
    for (std::int64_t f = 0; f < stages; ++f) {
        std::int64_t count = 0;
        if (!in.LineNumber(count, 0, INT32_MAX))
            return false;
        read.m_FitnessCounts.push_back(static_cast<std::int32_t>(count));
    }
    if (!ReadPosition(in, read) || !ReadIndividuals(in, read) || !in.AtEnd())
        return false;
    state = std::move(read);
    return true;
}

std::string FormatPopulationFile(const CPopulationState& state) {
    CTextWriter out;
    out << HEADER;
    out.EndLine();
    out << "parcours " << state.m_TrailSha256;
    out.EndLine();
    out << "startgenom " << state.m_GenomeSha256;
    out.EndLine();
    out << "parameter";
    for (const CNumberParameter& parameter : NUMBER_PARAMETERS)
        out << " " << static_cast<long long>(state.m_Values.*parameter.m_Member);
    out << " " << static_cast<long long>(state.m_Values.startGenome) << " "
        << static_cast<long long>(state.m_Values.docuLevel);
    out.EndLine();
    WriteLine(out, "zustaende", {state.m_nStates});
    WriteLine(out, "regelmarkierung", {state.m_bMarkRuleUsage ? 1 : 0});
    WriteLine(out, "fitnesszahlen", {static_cast<long long>(state.m_FitnessCounts.size())});
    for (const std::int32_t count : state.m_FitnessCounts)
        WriteLine(out, "", {count});
    WriteLine(out, "stand",
              {state.m_nRun, state.m_nGeneration, state.m_nFitness, state.m_bOver ? 1 : 0});
    WriteLine(out, "zufall", {state.m_RandomState, state.m_RunStartState});
    WriteLine(out, "protokoll", {static_cast<long long>(state.m_nTraceBytes)});
    WriteLine(out, "laeufe", {static_cast<long long>(state.m_Runs.size())});
    for (const CFrozenRun& run : state.m_Runs)
        WriteLine(out, "", {run.m_StartState, run.m_nGenerations, run.m_nFitness});
    WriteLine(out, "population", {static_cast<long long>(state.m_Fitness.size())});
    const auto length = static_cast<std::size_t>(state.GenomeLength());
    std::string hex;
    for (std::size_t i = 0; i < state.m_Fitness.size(); ++i) {
        WriteLine(out, "", {state.m_Fitness[i]});
        const std::uint8_t* genome = state.m_Genomes.data() + i * length;
        for (std::size_t done = 0; done < length; done += BYTES_PER_LINE) {
            hex.clear();
            for (std::size_t k = done; k < std::min(length, done + BYTES_PER_LINE); ++k) {
                hex += HEX_DIGITS[genome[k] >> 4];
                hex += HEX_DIGITS[genome[k] & 15];
            }
            out << hex;
            out.EndLine();
        }
    }
    return out.Text();
}
