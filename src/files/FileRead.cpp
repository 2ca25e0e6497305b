#include "files/FileRead.h"

#include "platform/Translation.h"

std::string RejectionLine(const std::string& file, const std::string& reason) {
    return "zorbel-cli: " + file + ": " + reason;
}

std::string RejectionLine(const CFileRejection& rejection) {
    return RejectionLine(rejection.m_File, rejection.m_Reason);
}

namespace {
// "4 MiB", "512 KiB", "100 Bytes"
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t KIB = 1024;
    if (bytes >= KIB * KIB && bytes % (KIB * KIB) == 0)
        return std::to_string(bytes / (KIB * KIB)) + " MiB";
    if (bytes >= KIB && bytes % KIB == 0)
        return std::to_string(bytes / KIB) + " KiB";
    return std::to_string(bytes) + Tr(" Bytes");
}
} // namespace

CReadError WholeReadError(EWholeRead failure, std::size_t maxBytes) {
    switch (failure) {
    case EWholeRead::NotRegular:
        return {0, Tr("keine gewöhnliche Datei")};
    case EWholeRead::TooLarge:
        return {0, Tr("größer als ") + SizeText(maxBytes)};
    default:
        return {0, Tr("Datei kann nicht geöffnet werden")};
    }
}
