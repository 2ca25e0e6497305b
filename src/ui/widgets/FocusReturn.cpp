#include "ui/widgets/FocusReturn.h"

CFocusReturn::CFocusReturn(QWidget* window) : m_Window(window), m_Focus(window->focusWidget()) {}

CFocusReturn::~CFocusReturn() {
    if (!m_Window || !m_Window->isVisible())
        return;
    m_Window->activateWindow();
    // A command may have hidden the control, e.g. by a load that changed the page.
    if (m_Focus && m_Focus->isVisible() && m_Focus->isEnabled())
        m_Focus->setFocus(Qt::ActiveWindowFocusReason);
}
