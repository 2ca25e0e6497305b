#pragma once
#include <array>
#include <string>

#include "evolution/Parameter.h"

// The page "Parameter" as both front ends show it: each number box's text as
// typed and whether the record took it. A refused text stays in its box,
// marked, while g_Param keeps the last value it took, so that the record
// holds only values an experiment can run and a parameter file can hold.
class CParamPage {
public:
    struct CEntry {
        std::string m_Text;
        bool m_bTaken = true;
    };

    // What the box takes, beside it and as the reason of a refusal:
    // "gültiger Wert: 1 .. 9999"; the population and the parents bound each other.
    static std::string RangeText(int row);
    // The captions in the program's language: a number box's, and the items
    // of "Startgenom" and "Dokumentation" in the order of their numbers.
    static std::string RowCaption(int row);
    static std::string StartGenomeCaption(int index);
    static std::string DocuLevelCaption(int index);

    // A new text in a box: a number in its range goes into the record; any
    // other text is refused (a beep, unless the box was emptied to type anew).
    // True when the record took it.
    bool Enter(int row, const std::string& text);
    const CEntry& Entry(int row) const { return m_Entries[static_cast<std::size_t>(row)]; }
    // Every box shows the record's value again.
    void Refresh();
    void TakeStartGenome(int index);
    void TakeDocuLevel(int index);
    void SetStandardValues();

private:
    std::array<CEntry, NUMBER_PARAMETER_COUNT> m_Entries;
};

extern CParamPage g_ParamPage;
