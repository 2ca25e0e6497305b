// The Evolution tab's population file in its worker, over the window's page
// model: the bytes to download, and a file opened to continue the experiment
// or to start one from it.
#include <string>
#include <string_view>

#include "Bridge.h"
#include "evolution/PopulationFile.h"
#include "files/ReadError.h"
#include "model/DocumentSlots.h"
#include "model/EvolTab.h"

// "Population speichern…": the file's bytes into the result, the page's file
// named as the download saves it.
ZORBEL_EXPORT int PopulationSave(const char* name) {
    NameDocument(g_EvolTab.PopulationFile(), name, false);
    return SetResult(g_EvolTab.PopulationText());
}

// "Population fortsetzen…" (0) or "Population als Start…" (1) from a file's
// bytes; 0 and why, as the window's message ends, in the result when refused.
ZORBEL_EXPORT int PopulationOpen(int start, const char* name, const char* data, int size) {
    CPopulationState state;
    CReadError error;
    if (ParsePopulationFile(std::string_view(data, static_cast<std::size_t>(size)), state, error)) {
        const std::string why =
            start != 0 ? g_EvolTab.StartFrom(state) : g_EvolTab.ContinueFrom(state);
        error = CReadError{0, why};
        if (why.empty()) {
            NameDocument(g_EvolTab.PopulationFile(), name, false);
            SetResult({});
            return 1;
        }
    }
    SetResult(error.Describe());
    return 0;
}

// Asked before an experiment stepped since it was shown, saved or opened is
// replaced: the window's question, into the result; empty when none is due.
ZORBEL_EXPORT int PopulationQuestion() {
    const CElFile& slot = g_EvolTab.PopulationFile();
    return SetResult(slot.IsModified() ? DiscardQuestion(slot) : std::string());
}
