#pragma once
#include <functional>
#include <string>

// An open or save dialog as the file slots use it. The GUI plugs in the real
// dialog; tests plug in a script. Without a runner every dialog is cancelled.
class CFileDialog {
public:
    std::string InitialDir;
    std::string Filter; // "description|pattern"
    std::string FileName;
    std::string DefaultExt;

    // The runner shows the dialog; on acceptance it stores the full name in
    // FileName and returns true.
    using Runner = std::function<bool(CFileDialog&)>;
    void SetRunner(Runner runner) { m_Run = std::move(runner); }
    bool Execute();

    // Asked before a save replaces an existing file; true lets it. Without a
    // question every file may be replaced.
    using ReplaceQuestion = std::function<bool(const std::string& fullName)>;
    void SetReplaceQuestion(ReplaceQuestion question) { m_MayReplace = std::move(question); }
    bool MayReplace(const std::string& fullName) const;

private:
    Runner m_Run;
    ReplaceQuestion m_MayReplace;
};
