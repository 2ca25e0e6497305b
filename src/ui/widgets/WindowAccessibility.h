#pragma once

class QTableView;
class QWidget;

// A drop-down list is named by its label, as every other control is.
//
// Windows that are plain widgets (the title window, the credits and the lab's
// windows) reach a screen reader as a frame, or as a dialog where they are
// one, named by their title as the main window is; Qt would make them fillers.
// A window asks for it first thing in its constructor, before anything asks
// for its accessible face.
void InstallWindowAccessibility();
void PresentAsWindow(QWidget* window);

// A closed window's table cells say that they are not showing: Qt takes a
// cell as showing wherever it lies within its table, shown or not.
void HideCellsWhileHidden(QTableView* table);
