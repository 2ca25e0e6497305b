#include "files/FileRead.h"

#include "platform/Translation.h"

std::string RejectionLine(const std::string& file, const std::string& reason) {
    return "zorbel-cli: " + file + ": " + reason;
}

std::string RejectionLine(const CFileRejection& rejection) {
    return RejectionLine(rejection.m_File, rejection.m_Reason);
}

CReadError UnopenedFileError() {
    return {0, Tr("Datei kann nicht geöffnet werden")};
}
