#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/ReadError.h"
#include "platform/TextFile.h"

// A file and what is wrong with it, in German, as it ends a line.
struct CFileRejection {
    std::string m_File;
    std::string m_Reason;
};

// One line for standard error naming the file and what is wrong with it:
// "zorbel-cli: lauf.par: Zeile 5: keine gültige Zahl."
std::string RejectionLine(const std::string& file, const std::string& reason);
std::string RejectionLine(const CFileRejection& rejection);

// A file read whole by one of the program's readers: the document and the
// bytes it came from, or, without a document, why not.
template <class Document> struct CFileRead {
    std::string m_File;
    std::string m_Bytes;
    std::optional<Document> m_Document;
    // Where the reader stopped, line 0 for the file as a whole.
    CReadError m_Error;

    CFileRejection Rejection() const { return {m_File, m_Error.Describe()}; }
};

// Why a file ReadWholeFile did not read is not read.
CReadError WholeReadError(EWholeRead failure, std::size_t maxBytes);

// parse(bytes, document, error) is one of the program's readers; only a
// document it accepts whole is handed on, of a regular file of at most
// maxBytes (the limit of its kind).
template <class Document, class Parse>
CFileRead<Document> ReadDocumentFile(const std::string& path, Parse parse, std::size_t maxBytes) {
    CFileRead<Document> read{path, {}, std::nullopt, {}};
    if (const EWholeRead whole = ReadWholeFile(path, maxBytes, read.m_Bytes);
        whole != EWholeRead::Done) {
        read.m_Error = WholeReadError(whole, maxBytes);
        return read;
    }
    Document document;
    if (parse(std::string_view(read.m_Bytes), document, read.m_Error))
        read.m_Document = std::move(document);
    return read;
}
