#include "model/DocumentSlots.h"

#include "core/Gen.h"
#include "core/Trail.h"
#include "evolution/Parameter.h"
#include "platform/Translation.h"

CElFile& DocumentSlot(EDocumentKind kind) {
    switch (kind) {
    case EDocumentKind::Trail:
        return g_Trail.m_File;
    case EDocumentKind::Genome:
        return g_Gen.m_File;
    default:
        return g_Param.m_File;
    }
}

std::string DiscardQuestion(const CElFile& slot) {
    return FillPlaceholders(Tr("Änderungen an %1 verwerfen?"), {slot.DocumentName()});
}

void NameDocument(CElFile& slot, const std::string& name, bool modified) {
    if (!name.empty())
        slot.TakeFileName(name);
    slot.ShowStatus(modified);
}

std::string NotReadText(const std::string& name, const std::string& why) {
    return FillPlaceholders(Tr("Die Datei %1 konnte nicht gelesen werden: %2"), {name, why});
}
