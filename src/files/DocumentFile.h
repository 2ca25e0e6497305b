#pragma once
#include <string>
#include <string_view>

#include "files/ElFile.h"
#include "files/FileRead.h"
#include "files/ReadError.h"
#include "platform/SaveFile.h"
#include "platform/SaveResult.h"
#include "platform/TextFile.h"

// Open: the slot's dialog chooses, the whole file (of at most maxBytes) is
// parsed into a temporary, and only a valid file reaches `take`. Anything
// else leaves the document alone.
template <class Document, class Parse, class Take>
CFileOutcome LoadDocument(CElFile& slot, CFileDialog& dialog, Parse parse, std::size_t maxBytes,
                          Take take) {
    CFileOutcome outcome;
    outcome.m_FileName = slot.ChooseOpenFile(dialog);
    if (outcome.m_FileName.empty())
        return outcome;
    outcome.m_Result = EFileResult::Failed;
    CFileRead<Document> read = ReadDocumentFile<Document>(outcome.m_FileName, parse, maxBytes);
    if (!read.m_Document) {
        outcome.m_Error = read.m_Error;
        return outcome;
    }
    take(*read.m_Document);
    slot.ShowStatus(false);
    outcome.m_Result = EFileResult::Done;
    return outcome;
}

// Save: the slot's dialog chooses; the file is replaced only by a complete write.
template <class Format>
CFileOutcome SaveDocument(CElFile& slot, CFileDialog& dialog, Format format) {
    CFileOutcome outcome;
    outcome.m_FileName = slot.ChooseSaveFile(dialog);
    if (outcome.m_FileName.empty())
        return outcome;
    const CSaveResult saved = SaveFileReplacing(outcome.m_FileName, format());
    if (!saved) {
        outcome.m_Result = EFileResult::Failed;
        outcome.m_Error = CReadError{0, saved.Message()};
        return outcome;
    }
    slot.ShowStatus(false);
    outcome.m_Result = EFileResult::Done;
    return outcome;
}
