#pragma once
#include <string>

// Why a file was rejected: the 1-based line (0 when the file as a whole) and
// a German reason, e.g. "keine gültige Zahl".
struct CReadError {
    int m_Line = 0;
    std::string m_What;

    // "Zeile 5: keine gültige Zahl."
    std::string Describe() const;
};

// The outcome of a menu load or save.
enum class EFileResult { Cancelled, Done, Failed };

struct CFileOutcome {
    EFileResult m_Result = EFileResult::Cancelled;
    std::string m_FileName; // the chosen full name
    CReadError m_Error;     // for a failed load
};
