#pragma once
#include <QPoint>
#include <optional>

// The step of an arrow key on a grid of cells (x to the right, y down), or none
// for another key.
std::optional<QPoint> ArrowStep(int key);
