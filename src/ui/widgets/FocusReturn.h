#pragma once
#include <QPointer>
#include <QWidget>

// For the span of a command that may run dialogs: afterwards the window is
// active again with the control that had its focus. Without a window manager
// (a bare X server) nobody else gives a window the keys back when a dialog
// closes.
class CFocusReturn {
public:
    explicit CFocusReturn(QWidget* window);
    CFocusReturn(const CFocusReturn&) = delete;
    CFocusReturn& operator=(const CFocusReturn&) = delete;
    ~CFocusReturn();

private:
    QPointer<QWidget> m_Window;
    QPointer<QWidget> m_Focus;
};
