// The three documents of the page: the trail, the genome and the nine
// parameters, loaded all or nothing and saved. The pages edit them through
// the window's page controllers (Trail.cpp, Genome.cpp, Parameters.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "Bridge.h"
#include "core/Gen.h"
#include "core/GenFile.h"
#include "core/Trail.h"
#include "core/TrailFile.h"
#include "evolution/Parameter.h"
#include "evolution/ParameterFile.h"
#include "files/ReadError.h"

namespace {
enum EDocument : int { DOCUMENT_TRAIL = 0, DOCUMENT_GENOME = 1, DOCUMENT_PARAMETERS = 2 };

// A document the reader accepts whole replaces the page's; otherwise the
// result holds why not, as the window's message ends.
template <class Document, class Parse, class Take>
bool Load(std::string_view bytes, Parse parse, Take take) {
    Document document;
    CReadError error;
    if (!parse(bytes, document, error)) {
        SetResult(error.Describe());
        return false;
    }
    take(document);
    SetResult({});
    return true;
}

} // namespace

ZORBEL_EXPORT int LoadDocument(int kind, const char* data, int size) {
    const std::string_view bytes(data, static_cast<std::size_t>(size));
    switch (kind) {
    case DOCUMENT_TRAIL:
        return Load<CTrailDocument>(bytes, ParseTrailFile, [](const CTrailDocument& document) {
            g_Trail.TakeDocument(document);
        });
    case DOCUMENT_GENOME:
        return Load<CGenDocument>(bytes, ParseGenFile, [](const CGenDocument& document) {
            g_Gen.TakeDocument(document);
            g_Param.numberAntStates = document.m_NoOfStates;
        });
    default:
        // As the Parameter page gives the values to the genome.
        return Load<CParameterValues>(bytes, ParseParameterFile,
                                      [](const CParameterValues& values) {
                                          static_cast<CParameterValues&>(g_Param) = values;
                                          ApplyNumberOfStates(values, g_Gen);
                                      });
    }
}

ZORBEL_EXPORT int SaveDocument(int kind, int markUsed) {
    switch (kind) {
    case DOCUMENT_TRAIL:
        return SetResult(FormatTrailFile(g_Trail.ToDocument()));
    case DOCUMENT_GENOME:
        return SetResult(FormatGenFile(g_Gen.ToDocument(), markUsed != 0));
    default:
        return SetResult(FormatParameterFile(g_Param.Values()));
    }
}
