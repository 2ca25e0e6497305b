// The documents' slots as the window's status bar shows them: the name, the
// modified sign, and the question before unsaved changes are lost; and the
// language of every text the engine writes.
#include <string>

#include "Bridge.h"
#include "model/DocumentSlots.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {
CElFile& Slot(int kind) {
    return DocumentSlot(static_cast<EDocumentKind>(kind));
}
} // namespace

// The page opened, saved or restored the document under this name.
ZORBEL_EXPORT void NameDocument(int kind, const char* name, int modified) {
    NameDocument(Slot(kind), name, modified != 0);
}

ZORBEL_EXPORT int DocumentModified(int kind) {
    return Slot(kind).IsModified() ? 1 : 0;
}

// The file's name; empty before the page opened or saved one.
ZORBEL_EXPORT int DocumentFileName(int kind) {
    return SetResult(Slot(kind).FileName());
}

// The file name and the reason, both from the page, into the program's note.
ZORBEL_EXPORT int NotReadText(const char* name, const char* why) {
    return SetResult(NotReadText(std::string(name), std::string(why)));
}

// The file's name, or the kind's ("Genom") before there is one.
ZORBEL_EXPORT int DocumentName(int kind) {
    return SetResult(Slot(kind).DocumentName());
}

ZORBEL_EXPORT int DiscardQuestion(int kind) {
    return SetResult(DiscardQuestion(Slot(kind)));
}

// The text of the slot's status-bar panel.
ZORBEL_EXPORT int StatusText(int kind) {
    return SetResult(Slot(kind).StatusText(Slot(kind).IsModified()));
}

// English with the catalogue the page's engine carries, or German.
ZORBEL_EXPORT void UseLanguage(int english) {
    // Many times the size of the catalogue, which the page carries itself.
    constexpr std::size_t MAX_CATALOGUE_BYTES = std::size_t{1} << 20;
    std::string catalogue;
    if (english)
        ReadWholeFile("/locale/zorbel.mo", MAX_CATALOGUE_BYTES, catalogue);
    StartTranslation(english ? ELanguage::English : ELanguage::German, std::move(catalogue));
}
