#include "files/ElFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "platform/StatusBar.h"
#include "platform/Translation.h"

CElFile::CElFile(std::string filter, std::string defaultExt, std::string caption, int panel,
                 bool showDir)
    : m_Filter(std::move(filter)), m_DefaultExt(std::move(defaultExt)), m_ShowDir(showDir),
      m_Caption(std::move(caption)), m_Panel(panel) {}

namespace {
// The extensions of the document kinds and of the population file.
constexpr std::array<const char*, 4> KIND_EXTENSIONS = {"trl", "gen", "par", "pop"};

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

const std::string& CElFile::StartDir() const {
    return m_Dir.empty() ? g_FirstDir : m_Dir;
}

std::string CElFile::ChooseOpenFile(CFileDialog& dialog) {
    dialog.InitialDir = StartDir();
    dialog.Filter = Tr(m_Filter);
    // Each kind offers its own last file, never another kind's.
    dialog.FileName = m_FileName;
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
    const std::string fullName = WithOwnExtension(dialog.FileName);
    // Declining to replace a file is a cancelled dialog.
    if (IsRegularFile(fullName) && !dialog.MayReplace(fullName))
        return {};
    SplitFullName(fullName);
    return fullName;
}

std::string CElFile::WithOwnExtension(const std::string& fullName) const {
    const std::string name = fullName.substr(DirectoryPrefix(fullName).size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return fullName;
    const std::string ext = LowerCase(name.substr(dot + 1));
    const bool otherKind =
        ext != m_DefaultExt &&
        std::find(KIND_EXTENSIONS.begin(), KIND_EXTENSIONS.end(), ext) != KIND_EXTENSIONS.end();
    return otherKind ? fullName + '.' + m_DefaultExt : fullName;
}

std::string CElFile::DocumentName() const {
    if (!m_FileName.empty())
        return m_FileName;
    std::string kind = Tr(m_Caption);
    while (!kind.empty() && (kind.back() == ' ' || kind.back() == ':'))
        kind.pop_back();
    return kind;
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
    std::string text = Tr(m_Caption);
    if (m_ShowDir)
        text += m_Dir;
    text += m_FileName;
    if (modified)
        text += '*';
    return text;
}

void CElFile::ShowStatus(bool modified) const {
    m_bModified = modified;
    if (m_Panel != NO_STATUS_PANEL)
        g_StatusBar.SetPanelText(m_Panel, StatusText(modified), m_Dir + m_FileName);
}
