#pragma once
#include <string>
#include <string_view>

#include "files/FileRead.h"
#include "platform/SaveResult.h"

// Names a rejected file on standard error, with what is wrong with it.
void ReportRejected(const CFileRejection& rejection);

// A whole input file through one of the program's readers; without a
// document after naming the file and why on standard error.
template <class Document, class Parse>
CFileRead<Document> ReadInput(const std::string& path, Parse parse, std::size_t maxBytes) {
    CFileRead<Document> read = ReadDocumentFile<Document>(path, parse, maxBytes);
    if (!read.m_Document)
        ReportRejected(read.Rejection());
    return read;
}

// Names an output that could not be written on standard error, with the
// reason the window gives too: "zorbel-cli: run.csv: Datenträger ist voll."
void ReportUnwritten(const std::string& file, const CSaveResult& result);

// Saves the file whole, replacing it; false after naming it on standard error.
bool SaveReported(const std::string& path, std::string_view bytes);

// Standard output, checked at every flush: the reason of the first failure is
// kept, as later writes and standard error's own flushes of it would lose it.
class CStandardOutput {
public:
    // Hands what went to standard output so far to the system.
    void Flush();
    // Flushes; false after naming standard output on standard error.
    bool Report();

private:
    CSaveResult m_Result;
};
