// Any bytes: a rejection leaves the genome as it was; an accepted genome has
// every next state below its number of states and survives writing and reading.
#include <string_view>

#include "FuzzCheck.h"
#include "core/GenFile.h"

namespace {
CGenDocument Sentinel() {
    CGenDocument document;
    document.m_NoOfStates = 7;
    document.m_Rules[6][7] = CRule{3, 6, 1};
    return document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CGenDocument document = Sentinel();
    CReadError error;
    if (!ParseGenFile(bytes, document, error)) {
        FUZZ_CHECK(document == Sentinel());
        FUZZ_CHECK(error.m_Line >= 1 && !error.m_What.empty());
        return 0;
    }
    FUZZ_CHECK(document.m_NoOfStates >= 1 && document.m_NoOfStates <= MAX_STATES);
    for (int s = 0; s < MAX_STATES; ++s)
        for (int v = 0; v < ANT_VIEWS; ++v) {
            const CRule& rule = document.m_Rules[s][v];
            FUZZ_CHECK(rule.m_Used == 0);
            if (s < document.m_NoOfStates) {
                FUZZ_CHECK(rule.m_Turn >= 0 && rule.m_Turn <= 3);
                FUZZ_CHECK(rule.m_NextState >= 0 && rule.m_NextState < document.m_NoOfStates);
            } else {
                FUZZ_CHECK(rule == CRule{});
            }
        }
    CGenDocument again;
    CReadError againError;
    FUZZ_CHECK(ParseGenFile(FormatGenFile(document), again, againError));
    FUZZ_CHECK(again == document);
    return 0;
}
