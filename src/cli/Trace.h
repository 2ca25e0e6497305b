#pragma once
#include <string>

#include "platform/SaveFile.h"
#include "platform/SaveResult.h"

// "run,generation,fitness" per evaluated generation, handed to the file in
// whole lines after each run, so that neither a reader following the file nor
// an interrupt sees half a line. Nothing is written after a failed write.
class CTrace {
public:
    CSaveResult Create(const std::string& path);
    void Add(int run, int generation, int fitness);
    void Flush();
    // Whether the file holds every line given so far, up to the last Flush.
    const CSaveResult& Result() const { return m_Result; }

private:
    CAppendFile m_File;
    bool m_bOpen = false;
    std::string m_Pending;
    CSaveResult m_Result;
};
