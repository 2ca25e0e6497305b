#pragma once
#include <QStringList>
#include <string>

#include "platform/FileDialog.h"

class QWidget;

// Folder: an existing folder, whose full name the seam's FileName takes.
enum class EFileDialogKind { Open, Save, Folder };

// Plugs Qt's own file dialog (the same on every desktop) into a dialog seam.
void InstallQtFileDialog(CFileDialog& dialog, EFileDialogKind kind, QWidget* parent);

// "description|pattern|description|pattern..." as Qt's name filters. A pattern
// list separated by ';' becomes one filter; a description that already names
// its pattern keeps its wording.
QStringList QtNameFilters(const std::string& filter);
