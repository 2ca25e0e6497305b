#pragma once
#include <string>

#include "files/ElFile.h"

// The three documents, in the order of the web page's files.
enum class EDocumentKind { Trail = 0, Genome = 1, Parameters = 2 };

CElFile& DocumentSlot(EDocumentKind kind);
// What is asked before unsaved changes are discarded or replaced:
// "Änderungen an NAME verwerfen?".
std::string DiscardQuestion(const CElFile& slot);
// A document the web page opened or saved under a name without a folder
// (none keeps the name it has), shown with or without the modified sign.
void NameDocument(CElFile& slot, const std::string& name, bool modified);
// "Die Datei NAME konnte nicht gelesen werden: WHY".
std::string NotReadText(const std::string& name, const std::string& why);
