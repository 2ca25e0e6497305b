// Any bytes: a rejection leaves the document as it was; an accepted trail has
// every stage in the field and survives writing and reading again.
#include <string_view>

#include "FuzzCheck.h"
#include "core/TrailFile.h"

namespace {
CTrailDocument Sentinel() {
    CTrailDocument document;
    document.m_Marks[3][4] = 1;
    document.m_Stages = {CStage{1, 2, 3}, CStage{31, 0, -7}};
    return document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CTrailDocument document = Sentinel();
    CReadError error;
    if (!ParseTrailFile(bytes, document, error)) {
        FUZZ_CHECK(document == Sentinel());
        FUZZ_CHECK(error.m_Line >= 1 && !error.m_What.empty());
        return 0;
    }
    for (const auto& row : document.m_Marks)
        for (std::uint8_t mark : row)
            FUZZ_CHECK(mark == 0 || mark == 1);
    for (const CStage& stage : document.m_Stages)
        FUZZ_CHECK(stage.m_Row >= 0 && stage.m_Row < SIZE_FIELD && stage.m_Col >= 0 &&
                   stage.m_Col < SIZE_FIELD);
    CTrailDocument again;
    CReadError againError;
    FUZZ_CHECK(ParseTrailFile(FormatTrailFile(document), again, againError));
    FUZZ_CHECK(again == document);
    return 0;
}
