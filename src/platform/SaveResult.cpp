#include "platform/SaveResult.h"

#include <cerrno>

#include "platform/Translation.h"

CSaveResult CSaveResult::FromErrno(int error) {
    switch (error) {
    case EISDIR:
        return {ESaveStatus::IsDirectory, error};
    case ENOENT:
    case ENOTDIR:
        return {ESaveStatus::NoDirectory, error};
    case EACCES:
    case EPERM:
    case EROFS:
        return {ESaveStatus::NoPermission, error};
    case ENOSPC:
    case EDQUOT:
        return {ESaveStatus::DiskFull, error};
    default:
        return {ESaveStatus::WriteFailed, error};
    }
}

const char* CSaveResult::Message() const {
    switch (m_Status) {
    case ESaveStatus::Saved:
        return Tr("gespeichert");
    case ESaveStatus::IsDirectory:
        return Tr("Ziel ist ein Verzeichnis");
    case ESaveStatus::NoDirectory:
        return Tr("Verzeichnis existiert nicht");
    case ESaveStatus::NoPermission:
        return Tr("keine Schreibberechtigung");
    case ESaveStatus::DiskFull:
        return Tr("Datenträger ist voll");
    case ESaveStatus::WriteFailed:
        break;
    }
    return Tr("Datei kann nicht geschrieben werden");
}
