#include "platform/FileDialog.h"

bool CFileDialog::Execute() {
    return m_Run && m_Run(*this);
}
