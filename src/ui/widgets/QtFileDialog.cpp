/*
 * Shows a QFileDialog on behalf of a CFileDialog. Installing only stores callbacks in the seam; a
 * dialog appears when the seam calls its runner, which reads filter, suffix, directory and name
 * from the seam and writes the chosen full name back. The parent is captured as a plain pointer,
 * so it must live as long as the callbacks can be called.
 */
#include "ui/widgets/QtFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/widgets/MessageBox.h"

namespace {
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Without a filter Qt's own dialog would still offer "all files" as a type.
void HideFileTypeList(QFileDialog& dialog) {
    // These are the object names of child widgets inside Qt's own dialog; a name that is not found
    // is skipped.
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"})
        if (QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(name)))
            widget->hide();
}

bool RunDialog(CFileDialog& seam, EFileDialogKind kind, QWidget* parent) {
    QFileDialog dialog(parent);
    // HideFileTypeList can find its widgets only in Qt's own dialog; a native one has no such
    // children.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The file slot asks, after it has added its own extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (kind == EFileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setWindowTitle(QStringLiteral("Öffnen"));
    } else if (kind == EFileDialogKind::Folder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setWindowTitle(QStringLiteral("Ordner wählen"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setWindowTitle(QStringLiteral("Speichern unter"));
    }
    if (!seam.Filter.empty())
        dialog.setNameFilters(QtNameFilters(seam.Filter));
    else
        HideFileTypeList(dialog);
    dialog.setDefaultSuffix(Text(seam.DefaultExt));
    if (!seam.InitialDir.empty())
        dialog.setDirectory(Text(seam.InitialDir));
    // The name field shows the name alone; the directory is the initial one.
    if (!seam.FileName.empty())
        dialog.selectFile(QFileInfo(Text(seam.FileName)).fileName());
    // On cancel the seam's FileName stays as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    seam.FileName = dialog.selectedFiles().constFirst().toStdString();
    return true;
}
} // namespace

void InstallQtFileDialog(CFileDialog& dialog, EFileDialogKind kind, QWidget* parent) {
    dialog.SetRunner([kind, parent](CFileDialog& seam) { return RunDialog(seam, kind, parent); });
    // Opening a file or choosing a folder replaces nothing, so only saving needs the question.
    if (kind == EFileDialogKind::Save)
        dialog.SetReplaceQuestion([parent](const std::string& fullName) {
            return AskReplace(parent, QFileInfo(Text(fullName)).fileName());
        });
}

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = Text(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs, so a description without a pattern is dropped: "A|*.a|B" gives one
    // filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(' ');
        // Qt matches names without regard to case, so "(*.trl)" already names "*.TRL".
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // "Genom-Dateien (*.gen)|*.GEN" keeps its description, as the text in the last brackets
        // equals the pattern but for case; "Text|*.a;*.b" becomes "Text (*.a *.b)".
        const bool named = open >= 0 && description.endsWith(QLatin1Char(')')) &&
                           description.mid(open + 1, description.size() - open - 2)
                                   .compare(patterns, Qt::CaseInsensitive) == 0;
        filters << (named ? description : description + QStringLiteral(" (") + patterns + ')');
    }
    return filters;
}
