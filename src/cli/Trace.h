#pragma once
#include <cstdint>
#include <string>

#include "platform/SaveFile.h"
#include "platform/SaveResult.h"

// "run,generation,fitness" per evaluated generation, handed to the file in
// whole lines after each run, so that neither a reader following the file nor
// an interrupt sees half a line. Nothing is written after a failed write.
class CTrace {
public:
    CSaveResult Create(const std::string& path);
    // The file a trace of `bytes` was written to before, cut back to them;
    // false in longEnough when it holds fewer.
    CSaveResult Continue(const std::string& path, std::int64_t bytes, bool& longEnough);
    void Add(int run, int generation, int fitness);
    void Flush();
    // Whether the file holds every line given so far, up to the last Flush.
    const CSaveResult& Result() const { return m_Result; }
    // Bytes the file holds, -1 without one.
    std::int64_t WrittenBytes() const { return m_bOpen ? m_nWritten : -1; }

private:
    CAppendFile m_File;
    bool m_bOpen = false;
    std::string m_Pending;
    std::int64_t m_nWritten = 0;
    CSaveResult m_Result;
};
