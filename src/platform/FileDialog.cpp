/*
 * Forwards to the installed callbacks, with a fixed answer while they are unset.
 */
#include "platform/FileDialog.h"

bool CFileDialog::Execute() {
    return m_Run && m_Run(*this);
}

bool CFileDialog::MayReplace(const std::string& fullName) const {
    return !m_MayReplace || m_MayReplace(fullName);
}
