#pragma once

// Why a save failed, in the terms a user can act on.
enum class ESaveStatus { Saved, IsDirectory, NoDirectory, NoPermission, DiskFull, WriteFailed };

struct CSaveResult {
    ESaveStatus m_Status = ESaveStatus::Saved;
    int m_Errno = 0; // of the step that failed

    static CSaveResult FromErrno(int error);
    explicit operator bool() const { return m_Status == ESaveStatus::Saved; }
    // The German reason both front ends show, without a final full stop,
    // e.g. "Datenträger ist voll".
    const char* Message() const;
};
