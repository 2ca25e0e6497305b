#include "model/WindowInputs.h"

#include "core/GenFile.h"
#include "core/TrailFile.h"
#include "files/ElFile.h"
#include "files/FileRead.h"

namespace {
template <class Document> COpenFile<Document> Opened(const CElFile& slot, Document document) {
    return {slot.FileName().empty() ? std::string() : slot.Dir() + slot.FileName(),
            slot.IsModified(), std::move(document)};
}

template <class Document, class Parse, class Format>
CInputFile Named(const COpenFile<Document>& file, Parse parse, std::size_t maxBytes, Format format,
                 const char* ownName) {
    if (!file.m_bUnsaved && !file.m_Path.empty()) {
        CFileRead<Document> read = ReadDocumentFile<Document>(file.m_Path, parse, maxBytes);
        if (read.m_Document && *read.m_Document == file.m_Document)
            return {file.m_Path, std::move(read.m_Bytes), false};
    }
    return {ownName, format(file.m_Document), true};
}
} // namespace

bool IsFreshWindowGenome() {
    return g_Gen.m_File.FileName().empty() && !g_Gen.m_File.IsModified();
}

CWindowInputs::CWindowInputs(const CParameterValues& values)
    : m_Values(values), m_Trail(Opened(g_Trail.m_File, g_Trail.ToDocument())) {
    if (values.startGenome == START_CURRENT && !IsFreshWindowGenome())
        m_Genome = Opened(g_Gen.m_File, g_Gen.ToDocument());
}

CInputFile CWindowInputs::Trail() const {
    return Named(m_Trail, ParseTrailFile, MAX_TRAIL_FILE_BYTES, FormatTrailFile, "trail.trl");
}

std::optional<CInputFile> CWindowInputs::Genome() const {
    if (!m_Genome)
        return std::nullopt;
    return Named(
        *m_Genome, ParseGenFile, MAX_GEN_FILE_BYTES,
        [](const CGenDocument& genome) { return FormatGenFile(genome); }, "genome.gen");
}
