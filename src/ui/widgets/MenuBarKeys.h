#pragma once

class QMenuBar;

// While the menu bar holds the focus (after Alt alone), the arrow keys walk
// its menus rather than pressing a page's arrow shortcuts.
void KeepArrowsInMenuBar(QMenuBar* bar);
