#pragma once
#include <cstdint>

#include "files/ElFile.h"
#include "files/ReadError.h"
#include "platform/Assert.h"

class CRandom;

constexpr int MAX_STATES = 32;
constexpr int ANT_VIEWS = 8;

struct CRule {
    std::int8_t m_Turn = 0; // 0 straight on, 1 left, 2 back, 3 right
    std::int32_t m_NextState = 0;
    std::uint8_t m_Used = 0; // applied while rule-usage marking was on

    bool operator==(const CRule&) const = default;
};

// One rule per byte: bits 0-1 turn, bits 2-6 next state, bit 7 used.
constexpr std::uint8_t PackRule(const CRule& rule) {
    return static_cast<std::uint8_t>(rule.m_NextState * 4 + rule.m_Turn + (rule.m_Used ? 128 : 0));
}
constexpr CRule UnpackRule(std::uint8_t b) {
    return CRule{static_cast<std::int8_t>(b % 4), (b / 4) % 32, static_cast<std::uint8_t>(b / 128)};
}

// The rules of a genome file before they replace the genome.
struct CGenDocument {
    std::int32_t m_NoOfStates = 4;
    CRule m_Rules[MAX_STATES][ANT_VIEWS] = {};

    bool operator==(const CGenDocument&) const = default;
};

// Gives the rules n states as the genome's SetNumStates does.
void LimitStates(CGenDocument& document, int n);

class CGen {
public:
    CGen();

    int GetNumStates() const { return m_NoOfStates; }
    const CRule& Rule(int state, int view) const { return m_Rules[state][view]; }
    CRule& Rule(int state, int view) { return m_Rules[state][view]; }

    void ZeroRules();
    void RandomFill(CRandom& random);
    void SetNumStates(int n);
    void ClearUsedFlags();
    void FromBytes(int n, const std::uint8_t* bytes);
    void ToBytes(int n, std::uint8_t* bytes);

    // Menu commands: the dialog chooses the file; the genome changes only
    // when the whole file is valid.
    CFileOutcome LoadFromFile(CFileDialog& dialog);
    CFileOutcome SaveToFile(CFileDialog& dialog);

    CGenDocument ToDocument() const;
    // Replaces the rules of all 32 states and the number of states; no used flags.
    void TakeDocument(const CGenDocument& document);
    void MarkModified() const { m_File.ShowStatus(true); }

    CElFile m_File;

private:
    CRule m_Rules[MAX_STATES][ANT_VIEWS];
    std::int32_t m_NoOfStates = 4;
};

// The process's one genome.
extern CGen g_Gen;
