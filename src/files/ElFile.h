#pragma once
#include <string>

#include "platform/FileDialog.h"

// The panel of a slot whose status shows nowhere.
constexpr int NO_STATUS_PANEL = -1;

// The file slot of one document kind: remembers the last directory and name,
// runs the dialogs and shows the document's status in its status-bar panel.
class CElFile {
public:
    CElFile(std::string filter, std::string defaultExt, std::string caption, int panel,
            bool showDir);

    // The chosen full name, or empty text when the user cancels.
    std::string ChooseOpenFile(CFileDialog& dialog);
    std::string ChooseSaveFile(CFileDialog& dialog);
    void ShowStatus(bool modified) const;
    std::string StatusText(bool modified) const;
    // What the panel shows: unsaved changes since the last load or save.
    bool IsModified() const { return m_bModified; }
    // The file's name, or the kind's ("Genom") before there is one.
    std::string DocumentName() const;
    // Takes directory and name from a full name, as a dialog's answer does.
    void SplitFullName(const std::string& fullName);
    // A name without a folder, as a browser gives it.
    void TakeFileName(const std::string& name) {
        m_Dir.clear();
        m_FileName = name;
    }

    const std::string& Dir() const { return m_Dir; }
    const std::string& FileName() const { return m_FileName; }
    int Panel() const { return m_Panel; }

private:
    const std::string& StartDir() const;
    // A name ending in another kind's extension gets this kind's added.
    std::string WithOwnExtension(const std::string& fullName) const;

    std::string m_Filter;
    std::string m_DefaultExt;
    std::string m_Dir;
    std::string m_FileName;
    bool m_ShowDir;
    std::string m_Caption;
    int m_Panel;
    // Follows every status shown, as the marker in the panel does.
    mutable bool m_bModified = false;
};

// Where a slot's dialogs open before the user has chosen a file in them; empty
// leaves the platform's default. The window sets it to the examples folder.
extern std::string g_FirstDir;
