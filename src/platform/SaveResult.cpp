#include "platform/SaveResult.h"

#include <cerrno>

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
        return "gespeichert";
    case ESaveStatus::IsDirectory:
        return "Ziel ist ein Verzeichnis";
    case ESaveStatus::NoDirectory:
        return "Verzeichnis existiert nicht";
    case ESaveStatus::NoPermission:
        return "keine Schreibberechtigung";
    case ESaveStatus::DiskFull:
        return "Datenträger ist voll";
    case ESaveStatus::WriteFailed:
        break;
    }
    return "Datei kann nicht geschrieben werden";
}
