#include "files/ElFile.h"

#include "platform/Paths.h"
#include "platform/StatusBar.h"

CElFile::CElFile(std::string filter, std::string defaultExt, std::string caption, int panel,
                 bool showDir)
    : m_Filter(std::move(filter)), m_DefaultExt(std::move(defaultExt)), m_ShowDir(showDir),
      m_Caption(std::move(caption)), m_Panel(panel) {}

const std::string& CElFile::StartDir() const {
    return m_Dir.empty() ? g_FirstDir : m_Dir;
}

std::string CElFile::ChooseOpenFile(CFileDialog& dialog) {
    dialog.InitialDir = StartDir();
    dialog.Filter = m_Filter;
    // File name and default extension stay: the open dialog is shared by all slots.
    if (!dialog.Execute())
        return {};
    SplitFullName(dialog.FileName);
    return dialog.FileName;
}

std::string CElFile::ChooseSaveFile(CFileDialog& dialog) {
    dialog.InitialDir = StartDir();
    dialog.FileName = m_FileName;
    dialog.DefaultExt = m_DefaultExt;
    if (!dialog.Execute())
        return {};
    SplitFullName(dialog.FileName);
    return dialog.FileName;
}

void CElFile::SplitFullName(const std::string& fullName) {
    // The final character is not looked at, so "dir/" keeps the old values.
    for (std::size_t p = fullName.size() > 0 ? fullName.size() - 1 : 0; p > 0; --p) {
        if (IsPathSeparator(fullName[p - 1])) {
            m_Dir = fullName.substr(0, p);
            m_FileName = fullName.substr(p);
            return;
        }
    }
}

std::string CElFile::StatusText(bool modified) const {
    std::string text = m_Caption;
    if (m_ShowDir)
        text += m_Dir;
    text += m_FileName;
    if (modified)
        text += '*';
    return text;
}

void CElFile::ShowStatus(bool modified) const {
    g_StatusBar.SetPanelText(m_Panel, StatusText(modified));
}
