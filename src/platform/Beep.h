#pragma once
#include <functional>

// The system beep; the GUI routes it to the desktop.
void Beep();
void SetBeepHandler(std::function<void()> handler);
